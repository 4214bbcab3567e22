/* The records library, carried inside the executable as plain bytes. */
    .section .rodata
    .balign 64
    .global cq_module_records_debut
    .global cq_module_records_fin
cq_module_records_debut:
    .incbin CQ_MODULE_RECORDS
cq_module_records_fin:
    .section .note.GNU-stack,"",@progbits
