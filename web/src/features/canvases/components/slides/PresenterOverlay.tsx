// The presenter's controls over the full-screen slide: an edge button on each side, the slide
// counter and the exit button. A click on an edge that lands over a media player plays the
// player instead of changing slides.
import type { MouseEvent } from "react";
import ChevronLeft from "lucide-react/icons/chevron-left";
import ChevronRight from "lucide-react/icons/chevron-right";
import X from "lucide-react/icons/x";

import { slideCounter } from "../../model/slides/slideOrder";

export interface PresenterOverlayProps {
  current: number;
  total: number;
  onPrev(): void;
  onNext(): void;
  onExit(): void;
}

export const EXIT_PRESENTER_LABEL = "Exit presenter mode (Esc)";

// Takes the click away from the edge when a media player lies under it (top-down, up to the
// first slide mask, which hides whatever is beneath).
function handedToPlayer(event: MouseEvent<HTMLButtonElement>): boolean {
  for (const element of document.elementsFromPoint(event.clientX, event.clientY)) {
    if (element === event.currentTarget || event.currentTarget.contains(element)) continue;
    if (element.closest("[data-reelmark-presenter-mask='true']")) return false;
    const player = element.closest<HTMLElement>("[data-reelmark-playback='true']");
    if (player) {
      event.preventDefault();
      event.stopPropagation();
      player.focus({ preventScroll: true });
      player.click();
      return true;
    }
  }
  return false;
}

function EdgeButton({ side, disabled, onStep }: { side: "left" | "right"; disabled: boolean; onStep(): void }) {
  const Chevron = side === "left" ? ChevronLeft : ChevronRight;
  return (
    <button
      type="button"
      aria-label={side === "left" ? "Previous slide" : "Next slide"}
      disabled={disabled}
      className={`reelmark-presenter-edge ${side} absolute top-0 z-[999] flex h-full items-center justify-center border-0 transition-colors ${side === "left" ? "left-0" : "right-0"}`}
      style={{ width: "15vw", maxWidth: 220 }}
      onClick={(event) => {
        if (!handedToPlayer(event)) onStep();
      }}
    >
      <Chevron size={48} aria-hidden />
    </button>
  );
}

export function PresenterOverlay({ current, total, onPrev, onNext, onExit }: PresenterOverlayProps) {
  return (
    <>
      <EdgeButton side="left" disabled={total === 0} onStep={onPrev} />
      <EdgeButton side="right" disabled={total === 0} onStep={onNext} />
      <div
        className="pointer-events-none absolute bottom-4 left-1/2 z-[1000] -translate-x-1/2 text-[13px] text-white/80"
        style={{ fontVariantNumeric: "tabular-nums" }}
      >
        {slideCounter(current, total)}
      </div>
      <button
        type="button"
        aria-label={EXIT_PRESENTER_LABEL}
        title={EXIT_PRESENTER_LABEL}
        onClick={onExit}
        className="absolute right-4 top-4 z-[1000] flex h-9 w-9 items-center justify-center rounded-full bg-black/50 text-white hover:bg-black/70"
      >
        <X size={18} aria-hidden />
      </button>
    </>
  );
}
