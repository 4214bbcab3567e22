/* The sound library, carried inside the executable as plain bytes. */
    .section .rodata
    .balign 64
    .global cq_module_son_debut
    .global cq_module_son_fin
cq_module_son_debut:
    .incbin CQ_MODULE_SON
cq_module_son_fin:
    .section .note.GNU-stack,"",@progbits
