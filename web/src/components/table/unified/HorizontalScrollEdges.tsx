// The edges of a scroll area that is wider than its frame: a fade and a step button on each side
// that still hides content, so a table running past the frame says so and can be moved along.
// The parent is the positioned frame around the scroll area.
import { Icon } from "@/components/icons/Icon";
import { SCROLL_FADE_LEFT, SCROLL_FADE_RIGHT, type HorizontalOverflow } from "./horizontalScroll";

const EDGE_WIDTH = 24;

function Edge({ side, label, onStep }: { side: "left" | "right"; label: string; onStep: () => void }) {
  return (
    <>
      <span
        aria-hidden="true"
        className="pointer-events-none absolute inset-y-0"
        style={{ [side]: 0, width: EDGE_WIDTH, background: side === "left" ? SCROLL_FADE_LEFT : SCROLL_FADE_RIGHT }}
      />
      <button
        type="button"
        aria-label={`Scroll ${label} ${side}`}
        title={`Scroll ${label} ${side}`}
        onClick={onStep}
        className="absolute inline-flex items-center justify-center rounded-md border border-border bg-card text-muted-foreground shadow-sm hover:bg-muted hover:text-foreground"
        style={{ [side]: 2, top: "50%", width: 20, height: 28, transform: "translateY(-50%)" }}
      >
        <Icon name={side === "left" ? "chevron-left" : "chevron-right"} size="sm" />
      </button>
    </>
  );
}

export function HorizontalScrollEdges({
  overflow,
  label,
  onStep,
}: {
  overflow: HorizontalOverflow;
  /** What scrolls, for the buttons' names: "Scroll <label> left". */
  label: string;
  onStep: (direction: 1 | -1) => void;
}) {
  return (
    <>
      {overflow.canScrollLeft ? <Edge side="left" label={label} onStep={() => onStep(-1)} /> : null}
      {overflow.canScrollRight ? <Edge side="right" label={label} onStep={() => onStep(1)} /> : null}
    </>
  );
}
