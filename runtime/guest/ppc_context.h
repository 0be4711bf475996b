// The guest register file every game function receives with the base of
// guest memory. The field order is the one the game's functions were written
// against; the runtime keeps one context per guest thread.
#pragma once

#include <cstdint>

// One condition-register field: four bytes, each 0 or 1.
struct PPCCRRegister {
    uint8_t lt;
    uint8_t gt;
    uint8_t eq;
    uint8_t so;
};

// A vector register, its 16 bytes held in the reverse of guest memory order.
union alignas(16) PPCVRegister {
    uint8_t u8[16];
    uint16_t u16[8];
    uint32_t u32[4];
    uint64_t u64[2];
    float f32[4];
};

struct PPCContext {
    uint64_t r3;
    uint64_t r0, r1, r2;
    uint64_t r4, r5, r6, r7, r8, r9, r10, r11, r12, r13;
    uint64_t r14, r15, r16, r17, r18, r19, r20, r21, r22, r23;
    uint64_t r24, r25, r26, r27, r28, r29, r30, r31;
    uint64_t lr;
    uint64_t ctr;
    uint8_t xer_so;
    uint8_t xer_ov;
    uint8_t xer_ca;
    uint64_t reserved_value;  // as it lies in guest memory (unswapped)
    uint32_t msr;
    PPCCRRegister cr0, cr1, cr2, cr3, cr4, cr5, cr6, cr7;
    uint32_t mxcsr_image;
    uint32_t indirect_target;
    double f0, f1, f2, f3, f4, f5, f6, f7;
    double f8, f9, f10, f11, f12, f13, f14, f15;
    double f16, f17, f18, f19, f20, f21, f22, f23;
    double f24, f25, f26, f27, f28, f29, f30, f31;
    PPCVRegister vr0, vr1, vr2, vr3, vr4, vr5, vr6, vr7, vr8, vr9;
    PPCVRegister vr10, vr11, vr12, vr13, vr14, vr15, vr16, vr17, vr18, vr19;
    PPCVRegister vr20, vr21, vr22, vr23, vr24, vr25, vr26, vr27, vr28, vr29;
    PPCVRegister vr30, vr31, vr32, vr33, vr34, vr35, vr36, vr37, vr38, vr39;
    PPCVRegister vr40, vr41, vr42, vr43, vr44, vr45, vr46, vr47, vr48, vr49;
    PPCVRegister vr50, vr51, vr52, vr53, vr54, vr55, vr56, vr57, vr58, vr59;
    PPCVRegister vr60, vr61, vr62, vr63, vr64, vr65, vr66, vr67, vr68, vr69;
    PPCVRegister vr70, vr71, vr72, vr73, vr74, vr75, vr76, vr77, vr78, vr79;
    PPCVRegister vr80, vr81, vr82, vr83, vr84, vr85, vr86, vr87, vr88, vr89;
    PPCVRegister vr90, vr91, vr92, vr93, vr94, vr95, vr96, vr97, vr98, vr99;
    PPCVRegister vr100, vr101, vr102, vr103, vr104, vr105, vr106, vr107, vr108, vr109;
    PPCVRegister vr110, vr111, vr112, vr113, vr114, vr115, vr116, vr117, vr118, vr119;
    PPCVRegister vr120, vr121, vr122, vr123, vr124, vr125, vr126, vr127;
};

// Every game function: reads its arguments from the context and leaves its
// results there; base points at guest address 0.
using PPCFunc = void(PPCContext& ctx, uint8_t* base);
