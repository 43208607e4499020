// The editing view's bar at the bottom: step through the slides, and hold the camera on the
// current one or let it move freely.
import ChevronLeft from "lucide-react/icons/chevron-left";
import ChevronRight from "lucide-react/icons/chevron-right";

import { slideCounter } from "../../model/slides/slideOrder";

export interface PresentationBarProps {
  current: number;
  total: number;
  presentation: boolean;
  onPrev(): void;
  onNext(): void;
  onTogglePresentation(): void;
  /** Whether the canvas toolbar takes the bottom edge, so the bar sits just above it. */
  aboveToolbar: boolean;
}

const BAR_BUTTON =
  "flex h-8 items-center justify-center rounded-md px-2 text-sm text-[var(--text-pri)] hover:bg-[var(--bg-hover)] disabled:opacity-40";

export function PresentationBar({
  current,
  total,
  presentation,
  onPrev,
  onNext,
  onTogglePresentation,
  aboveToolbar,
}: PresentationBarProps) {
  const empty = total === 0;
  return (
    <div
      className={`absolute ${aboveToolbar ? "bottom-[76px]" : "bottom-3"} left-1/2 z-[100] flex -translate-x-1/2 items-center gap-1 rounded-xl bg-[var(--bg-elevated)] p-1 shadow-lg`}
      onPointerDown={(event) => event.stopPropagation()}
    >
      <button type="button" aria-label="Previous slide" title="Previous slide" disabled={empty} onClick={onPrev} className={BAR_BUTTON}>
        <ChevronLeft size={16} aria-hidden />
      </button>
      <span className="min-w-[56px] text-center text-sm text-[var(--text-sec)]" style={{ fontVariantNumeric: "tabular-nums" }}>
        {slideCounter(current, total)}
      </span>
      <button type="button" aria-label="Next slide" title="Next slide" disabled={empty} onClick={onNext} className={BAR_BUTTON}>
        <ChevronRight size={16} aria-hidden />
      </button>
      <span className="mx-1 h-5 w-px bg-[var(--border)]" aria-hidden />
      <button
        type="button"
        aria-pressed={presentation}
        title={presentation ? "Switch to free camera" : "Switch to presentation mode"}
        onClick={onTogglePresentation}
        className={`${BAR_BUTTON} ${presentation ? "bg-[var(--bg-hover)] font-medium" : ""}`}
      >
        {presentation ? "Free" : "Present"}
      </button>
    </div>
  );
}
