/* The network library, carried inside the executable as plain bytes. */
    .section .rodata
    .balign 64
    .global cq_module_reseau_debut
    .global cq_module_reseau_fin
cq_module_reseau_debut:
    .incbin CQ_MODULE_RESEAU
cq_module_reseau_fin:
    .section .note.GNU-stack,"",@progbits
