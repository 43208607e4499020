// The full-screen frame of every signed-out and onboarding page: its own palette, the gradient
// backdrop, the hero, the top bar with Back and the word mark, the content and the step dots.
import { AnimatePresence, motion, type Transition } from "motion/react";
import { useEffect, useRef, type CSSProperties, type ReactNode } from "react";

import { useReducedMotion } from "@/lib/appearance/reducedMotion";
import { useIsMobile } from "@/lib/host/useIsMobile";
import { BackPill, RoundBackButton } from "./BackButton";
import { GradientBackdrop } from "./GradientBackdrop";
import { OnboardingFooter } from "./OnboardingFooter";
import { OnboardingHero, type Hero } from "./OnboardingHero";
import { useOnboardingTheme } from "./OnboardingThemeProvider";
import { DEFAULT_ONBOARDING_STEPS, ONBOARDING_FONT, WORDMARK_COLORS, onboardingCssVars } from "../model/onboardingTheme";
import { Wordmark } from "./Wordmark";

export type OnboardingView = number | "launchpad";

export type OnboardingShellProps = {
  view: OnboardingView;
  totalSteps?: number;
  hero: Hero;
  footerPrompt?: string;
  footerAction?: string;
  onFooterAction?: () => void;
  onBack?: () => void;
  showBack?: boolean;
  children: ReactNode;
};

const ENTER: Transition = { duration: 0.44, ease: [0.22, 1, 0.36, 1] };
const LEAVE: Transition = { duration: 0.26, ease: [0.45, 0, 0.55, 0.2] };
const FADE: Transition = { duration: 0.38, ease: [0.4, 0, 0.2, 1] };
const STILL: Transition = { duration: 0 };

function Step({ viewKey, reduced, children, style }: { viewKey: string; reduced: boolean; children: ReactNode; style?: CSSProperties }) {
  const shift = reduced ? 0 : 28;
  return (
    <AnimatePresence mode="wait" initial={false}>
      <motion.div
        key={viewKey}
        style={style}
        initial={{ opacity: reduced ? 1 : 0, y: shift }}
        animate={{ opacity: 1, y: 0, transition: reduced ? STILL : ENTER }}
        exit={{ opacity: reduced ? 1 : 0, y: -shift, transition: reduced ? STILL : LEAVE }}
      >
        {children}
      </motion.div>
    </AnimatePresence>
  );
}

const CONTENT_STYLE: CSSProperties = {
  flex: 1,
  display: "flex",
  flexDirection: "column",
  alignItems: "center",
  justifyContent: "center",
  padding: "12px 0",
};

export function OnboardingShell({
  view,
  totalSteps = DEFAULT_ONBOARDING_STEPS,
  hero,
  footerPrompt,
  footerAction,
  onFooterAction,
  onBack,
  showBack = true,
  children,
}: OnboardingShellProps) {
  const { palette, gradient, appearance } = useOnboardingTheme();
  const reduced = useReducedMotion();
  const mobile = useIsMobile();
  const panelRef = useRef<HTMLDivElement>(null);
  const viewKey = String(view);
  const currentStep = typeof view === "number" ? view : 0;
  const wordmark = WORDMARK_COLORS[appearance];
  const rootVars = onboardingCssVars(palette) as CSSProperties;
  const footer = (
    <OnboardingFooter
      totalSteps={totalSteps}
      currentStep={currentStep}
      footerPrompt={footerPrompt}
      footerAction={footerAction}
      onFooterAction={onFooterAction}
    />
  );

  useEffect(() => {
    panelRef.current?.scrollTo?.({ top: 0 });
  }, [viewKey]);

  if (mobile && view !== "launchpad") {
    return (
      <div
        data-rk-onboarding="mobile"
        style={{
          ...rootVars,
          position: "fixed",
          inset: 0,
          overflowY: "auto",
          display: "flex",
          flexDirection: "column",
          background: palette.surface,
          fontFamily: ONBOARDING_FONT,
          paddingTop: "calc(env(safe-area-inset-top) + 10px)",
          paddingBottom: "calc(env(safe-area-inset-bottom) + 20px)",
          paddingLeft: "max(20px, env(safe-area-inset-left))",
          paddingRight: "max(20px, env(safe-area-inset-right))",
        }}
      >
        <div style={{ position: "relative", height: 48, display: "flex", alignItems: "center", justifyContent: "center" }}>
          {showBack ? (
            <div style={{ position: "absolute", left: 0 }}>
              <RoundBackButton onClick={onBack} />
            </div>
          ) : null}
          <Wordmark first={wordmark.first} second={wordmark.second} />
        </div>
        <Step viewKey={viewKey} reduced={reduced} style={CONTENT_STYLE}>
          {children}
        </Step>
        {footer}
      </div>
    );
  }

  const blockTransition = reduced ? STILL : FADE;
  return (
    <div
      data-rk-onboarding="desktop"
      style={{ ...rootVars, position: "fixed", inset: 0, overflow: "hidden", background: palette.surface, fontFamily: ONBOARDING_FONT }}
    >
      <GradientBackdrop colors={gradient} surface={palette.surface} reducedMotion={reduced} />
      <AnimatePresence mode="wait" initial={false}>
        {view === "launchpad" ? (
          <motion.div
            key="launchpad"
            style={{ position: "absolute", inset: 0 }}
            initial={{ opacity: 0 }}
            animate={{ opacity: 1, transition: blockTransition }}
            exit={{ opacity: 0, transition: blockTransition }}
          >
            {children}
          </motion.div>
        ) : (
          <motion.div
            key="steps"
            style={{
              position: "absolute",
              inset: 0,
              display: "grid",
              gridTemplateColumns: "1fr 1fr",
              ["--onb-content-max" as string]: "calc(50vw - 40px)",
            }}
            initial={{ opacity: 0 }}
            animate={{ opacity: 1, scale: 1, transition: blockTransition }}
            exit={{ opacity: 0, scale: reduced ? 1 : 0.965, transition: blockTransition }}
          >
            <div style={{ display: "flex", alignItems: "center", justifyContent: "center", position: "relative" }}>
              <Step viewKey={viewKey} reduced={reduced}>
                <OnboardingHero hero={hero} reducedMotion={reduced} />
              </Step>
            </div>
            <div
              ref={panelRef}
              data-rk-onboarding-panel=""
              style={{ position: "relative", overflowY: "auto", display: "flex", flexDirection: "column", background: palette.surface }}
            >
              <div
                style={{
                  position: "relative",
                  flex: "none",
                  height: 104,
                  display: "flex",
                  alignItems: "center",
                  justifyContent: "center",
                  paddingInline: "clamp(28px, calc(50vw - 450px), 80px)",
                }}
              >
                {showBack ? (
                  <div style={{ position: "absolute", left: "clamp(28px, calc(50vw - 450px), 80px)" }}>
                    <BackPill onClick={onBack} />
                  </div>
                ) : null}
                <Wordmark first={wordmark.first} second={wordmark.second} />
              </div>
              <Step viewKey={viewKey} reduced={reduced} style={CONTENT_STYLE}>
                {children}
              </Step>
              {footer}
            </div>
          </motion.div>
        )}
      </AnimatePresence>
    </div>
  );
}
