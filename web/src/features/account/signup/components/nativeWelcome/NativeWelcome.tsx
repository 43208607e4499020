// The native host's short welcome before sign-up: a few slides over the animated gradient, the
// word mark gliding up into place, and Skip. Finishing either way marks it as seen.
import { AnimatePresence, motion, type Transition } from "motion/react";
import { useLayoutEffect, useRef, useState } from "react";

import { triggerHaptic } from "@/lib/native/haptics";
import { getNativeOs } from "@/lib/host/host";
import { useReducedMotion } from "@/lib/appearance/reducedMotion";
import { PrimaryButton, StepDots, Wordmark, onb, onboardingCssVars } from "../../../shell";
import { ONBOARDING_THEMES, WORDMARK_COLORS } from "../../../shell/model/onboardingTheme";
import { markNativeWelcomeSeen } from "../../../signin/data/nativeWelcome";
import { WELCOME_SURFACE } from "./NativeWelcomeFrame";
import { WelcomeBackdrop } from "./WelcomeBackdrop";
import { welcomeSlides } from "../../model/welcomeSlides";

const EASE_IN = [0.22, 1, 0.36, 1] as const;
const EASE_OUT = [0.45, 0, 0.55, 0.2] as const;
const CHROME_DELAY_S = 0.95;
const PALETTE = ONBOARDING_THEMES.dark.warm;

function timed(reduced: boolean, transition: Transition): Transition {
  return reduced ? { duration: 0, delay: 0 } : transition;
}

export default function NativeWelcome({ onDone }: { onDone: () => void }) {
  const reduced = useReducedMotion();
  const [slides] = useState(() => welcomeSlides(getNativeOs()));
  const [index, setIndex] = useState(0);
  const firstEntrance = useRef(true);
  const placeholder = useRef<HTMLDivElement>(null);
  const [glideFrom, setGlideFrom] = useState<number | null>(null);
  const slide = slides[index] ?? slides[0];
  const last = index === slides.length - 1;

  // The word mark starts in the middle of the screen; measured before the first paint.
  useLayoutEffect(() => {
    const box = placeholder.current?.getBoundingClientRect();
    setGlideFrom(box ? window.innerHeight / 2 - (box.top + box.height / 2) : 0);
  }, []);

  const finish = () => {
    markNativeWelcomeSeen();
    onDone();
  };
  const advance = () => {
    if (last) {
      triggerHaptic("success");
      finish();
      return;
    }
    triggerHaptic("light");
    firstEntrance.current = false;
    setIndex(index + 1);
  };
  const skip = () => {
    triggerHaptic("light");
    finish();
  };

  const chrome = timed(reduced, { delay: CHROME_DELAY_S, duration: 0.5 });
  const slideDelay = firstEntrance.current ? CHROME_DELAY_S : 0;

  return (
    <div
      data-native-welcome-root=""
      data-chunk-marker="reelmark:native-welcome-sequence"
      style={{
        ...(onboardingCssVars(PALETTE) as object),
        position: "fixed",
        inset: 0,
        overflow: "hidden",
        background: WELCOME_SURFACE,
      }}
    >
      <WelcomeBackdrop reduced={reduced} />
      <div
        style={{
          position: "relative",
          height: "100%",
          boxSizing: "border-box",
          display: "flex",
          flexDirection: "column",
          paddingTop: "calc(env(safe-area-inset-top) + 10px)",
          paddingBottom: "calc(env(safe-area-inset-bottom) + 20px)",
          paddingLeft: "max(20px, env(safe-area-inset-left))",
          paddingRight: "max(20px, env(safe-area-inset-right))",
        }}
      >
        <div style={{ position: "relative", height: 48, display: "flex", alignItems: "center", justifyContent: "center" }}>
          <div ref={placeholder} style={{ width: 161, height: 28 }}>
            <motion.div
              style={{ visibility: glideFrom === null ? "hidden" : "visible" }}
              initial={{ y: reduced ? 0 : (glideFrom ?? 0) }}
              animate={{ y: 0 }}
              transition={timed(reduced, { delay: 0.45, duration: 0.65, ease: EASE_IN })}
              key={glideFrom === null ? "measuring" : "measured"}
            >
              <Wordmark first={WORDMARK_COLORS.dark.first} second={WORDMARK_COLORS.dark.second} />
            </motion.div>
          </div>
          <motion.button
            type="button"
            onClick={skip}
            initial={{ opacity: 0 }}
            animate={{ opacity: 1 }}
            transition={chrome}
            style={{
              position: "absolute",
              right: 0,
              border: "none",
              background: "transparent",
              fontSize: 13,
              fontWeight: 500,
              fontFamily: "inherit",
              color: onb("skipLink"),
              cursor: "pointer",
            }}
          >
            Skip →
          </motion.button>
        </div>
        <div style={{ flex: 1, display: "flex", alignItems: "center", justifyContent: "center" }}>
          <AnimatePresence mode="wait" initial>
            <motion.div
              key={index}
              initial={{ opacity: 0, y: reduced ? 0 : 28 }}
              animate={{ opacity: 1, y: 0, transition: timed(reduced, { delay: slideDelay, duration: 0.44, ease: EASE_IN }) }}
              exit={{ opacity: 0, y: reduced ? 0 : -28, transition: timed(reduced, { duration: 0.26, ease: EASE_OUT }) }}
              style={{ width: "min(444px, calc(100vw - 40px))", display: "flex", flexDirection: "column", gap: 14, textAlign: "center" }}
            >
              {slide?.eyebrow ? (
                <p
                  style={{
                    margin: 0,
                    fontSize: 11,
                    fontWeight: 700,
                    textTransform: "uppercase",
                    letterSpacing: "0.08em",
                    color: onb("accent"),
                  }}
                >
                  {slide.eyebrow}
                </p>
              ) : null}
              <h1 style={{ margin: 0, fontSize: 30, fontWeight: 500, letterSpacing: "-0.02em", lineHeight: "108%", color: onb("heading") }}>
                {slide?.headline}
              </h1>
              <p style={{ margin: 0, fontSize: 15, lineHeight: "22px", color: onb("muted") }}>{slide?.body}</p>
            </motion.div>
          </AnimatePresence>
        </div>
        <motion.div
          initial={{ opacity: 0 }}
          animate={{ opacity: 1 }}
          transition={chrome}
          style={{ display: "flex", flexDirection: "column", gap: 16, alignItems: "center" }}
        >
          <StepDots total={slides.length} current={index + 1} />
          <div style={{ width: "min(444px, calc(100vw - 40px))" }}>
            <PrimaryButton type="button" onClick={advance}>
              {slide?.button}
            </PrimaryButton>
          </div>
        </motion.div>
      </div>
    </div>
  );
}
