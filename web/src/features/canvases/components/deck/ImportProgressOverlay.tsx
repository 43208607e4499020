// Covers the slides editor while an imported deck is laid out: nothing on the canvas can be
// pressed meanwhile, and the card says how far the import is.
import { Icon } from "@/components/icons/Icon";

export interface ImportOverlayState {
  progress: number;
  done: boolean;
}

const clampPercent = (value: number) => Math.min(100, Math.max(0, Math.round(value)));

export function ImportProgressOverlay({ progress, done }: ImportOverlayState) {
  const percent = clampPercent(progress);
  return (
    <div
      role="status"
      aria-busy={!done}
      data-reelmark-presenter-mask="true"
      className="absolute inset-0 z-[400] flex items-center justify-center"
      style={{ background: "color-mix(in srgb, var(--bg) 72%, transparent)", backdropFilter: "blur(2px)" }}
      onPointerDownCapture={(event) => event.stopPropagation()}
      onContextMenu={(event) => event.preventDefault()}
    >
      <div className="w-[340px] max-w-[calc(100%-48px)] rounded-[14px] border border-[var(--border)] bg-[var(--surface)] p-5 shadow-lg">
        <div className="flex items-center gap-3">
          {done ? (
            <span className="inline-flex h-8 w-8 items-center justify-center rounded-full bg-[var(--accent)] text-white">
              <Icon name="check" size="sm" />
            </span>
          ) : (
            <span className="inline-flex h-8 w-8 items-center justify-center text-[var(--text-sec)]">
              <Icon name="presentation" />
            </span>
          )}
          <p className="text-sm font-semibold text-[var(--text-pri)]">{done ? "Import successful" : "Your document is being imported"}</p>
        </div>
        <div
          role="progressbar"
          aria-valuemin={0}
          aria-valuemax={100}
          aria-valuenow={percent}
          className="mt-4 h-[6px] overflow-hidden rounded-full bg-[var(--surface-2,rgba(0,0,0,0.08))]"
        >
          <div className="h-full rounded-full bg-[var(--accent)] transition-[width] duration-[260ms]" style={{ width: `${percent}%` }} />
        </div>
        <div className="mt-3 flex items-start justify-between gap-3 text-xs text-[var(--text-sec)]">
          <span>{done ? "Opening your slides" : "You can go back to Documents. We will let you know when it is ready."}</span>
          <span className="tabular-nums">{percent}%</span>
        </div>
      </div>
    </div>
  );
}
