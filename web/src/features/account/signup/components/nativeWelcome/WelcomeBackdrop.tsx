// The welcome's backdrop: the animated gradient under a still copy that fades away once the
// animation is really drawing; only the still copy where motion is reduced or WebGL2 is missing.
import { motion } from "motion/react";
import { useRef } from "react";

import { GradientBackdrop } from "../../../shell/components/GradientBackdrop";
import { ONBOARDING_GRADIENTS } from "../../../shell/model/onboardingTheme";
import { supportsWebGL2 } from "../../../shell/components/supportsWebGL2";
import { WELCOME_GRADIENT, WELCOME_SURFACE } from "./NativeWelcomeFrame";
import { useStaticCover } from "./useStaticCover";

export function WelcomeBackdrop({ reduced }: { reduced: boolean }) {
  const animated = !reduced && supportsWebGL2();
  const layer = useRef<HTMLDivElement>(null);
  const covered = useStaticCover(layer, animated);
  return (
    <>
      {animated ? (
        <div ref={layer} style={{ position: "absolute", inset: 0 }}>
          <GradientBackdrop colors={ONBOARDING_GRADIENTS.dark.warm} surface={WELCOME_SURFACE} reducedMotion={false} />
        </div>
      ) : null}
      <motion.div
        data-rk-backdrop="welcome-static"
        aria-hidden
        initial={false}
        animate={{ opacity: covered ? 1 : 0 }}
        transition={{ duration: 0.48 }}
        style={{ position: "absolute", inset: 0, background: WELCOME_GRADIENT, filter: "saturate(105%)" }}
      />
    </>
  );
}
