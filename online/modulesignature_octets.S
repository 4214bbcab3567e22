/* The signature library, carried inside the executable as plain bytes. */
    .section .rodata
    .balign 64
    .global cq_module_signature_debut
    .global cq_module_signature_fin
cq_module_signature_debut:
    .incbin CQ_MODULE_SIGNATURE
cq_module_signature_fin:
    .section .note.GNU-stack,"",@progbits
