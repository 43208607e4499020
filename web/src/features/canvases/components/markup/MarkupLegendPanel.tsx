// The legend beside a markup's pages: one row per pen (its colour, its name, the key that picks
// it), where a click picks the pen, the dot changes its colour, a double-click renames it.
import X from "lucide-react/icons/x";
import { useState, type KeyboardEvent } from "react";

import { LEGEND_PICKER_COLORS, legendBadge, type LegendEntry } from "../../model/markup/markupLegend";
import type { MarkupLegend } from "./useMarkupLegend";

function ColorGrid({ current, onPick, onLeave }: { current: string; onPick: (hex: string) => void; onLeave: () => void }) {
  return (
    <div
      className="absolute left-0 top-7 z-10 grid grid-cols-5 gap-1 rounded-md bg-[var(--surface)] p-2 shadow-lg"
      onPointerLeave={onLeave}
    >
      {LEGEND_PICKER_COLORS.map((hex) => (
        <button
          key={hex}
          type="button"
          aria-label={`Pick color ${hex}`}
          className="h-5 w-5 rounded-full"
          style={{
            background: hex,
            boxShadow: hex === current.toLowerCase() ? "0 0 0 2px var(--surface), 0 0 0 4px var(--text)" : undefined,
          }}
          onClick={(event) => {
            event.stopPropagation();
            onPick(hex);
          }}
        />
      ))}
    </div>
  );
}

function LegendRow({ entry, index, active, legend }: { entry: LegendEntry; index: number; active: boolean; legend: MarkupLegend }) {
  const [picking, setPicking] = useState(false);
  const [editing, setEditing] = useState(false);
  const endOnKey = (event: KeyboardEvent<HTMLInputElement>) => {
    event.stopPropagation();
    if (event.key === "Enter" || event.key === "Escape") setEditing(false);
  };
  return (
    <div
      role="button"
      tabIndex={0}
      aria-pressed={active}
      className={`relative flex items-center gap-2 rounded-md px-2 py-1.5 text-sm ${active ? "bg-[var(--surface-hover)] font-medium" : ""}`}
      style={active ? { boxShadow: `inset 3px 0 0 ${entry.color}` } : undefined}
      onClick={() => legend.activate(entry)}
      onKeyDown={(event) => {
        if (event.key === "Enter" && event.target === event.currentTarget) legend.activate(entry);
      }}
    >
      <button
        type="button"
        aria-label={`Change ${entry.label} color`}
        className="h-4 w-4 shrink-0 rounded-full"
        style={{ background: entry.color }}
        onClick={(event) => {
          event.stopPropagation();
          setPicking((open) => !open);
        }}
      />
      {picking ? (
        <ColorGrid
          current={entry.color}
          onLeave={() => setPicking(false)}
          onPick={(color) => {
            legend.update(entry.id, { color });
            setPicking(false);
          }}
        />
      ) : null}
      {editing ? (
        <input
          autoFocus
          aria-label="Legend label"
          className="min-w-0 flex-1 rounded border border-[var(--border)] bg-transparent px-1"
          value={entry.label}
          onChange={(event) => legend.update(entry.id, { label: event.target.value })}
          onKeyDown={endOnKey}
          onKeyUp={(event) => event.stopPropagation()}
          onBlur={() => setEditing(false)}
          onClick={(event) => event.stopPropagation()}
        />
      ) : (
        <span className="min-w-0 flex-1 truncate" onDoubleClick={() => setEditing(true)}>
          {entry.label}
        </span>
      )}
      <span className="rounded bg-[var(--surface-hover)] px-1.5 text-xs text-[var(--text-sec)]">{legendBadge(entry, index)}</span>
      <button
        type="button"
        aria-label={`Remove ${entry.label}`}
        className="text-[var(--text-sec)] hover:text-[var(--text)]"
        onClick={(event) => {
          event.stopPropagation();
          legend.remove(entry.id);
        }}
      >
        <X size={14} />
      </button>
    </div>
  );
}

export function MarkupLegendPanel({ legend }: { legend: MarkupLegend }) {
  return (
    <div
      className="absolute left-4 top-1/2 z-[300] w-[200px] -translate-y-1/2 rounded-lg bg-[var(--surface)] p-2 shadow-lg"
      onPointerDown={(event) => event.stopPropagation()}
    >
      <div className="px-2 pb-1 text-xs font-semibold uppercase tracking-wide text-[var(--text-sec)]">Legend</div>
      {legend.entries.map((entry, index) => (
        <LegendRow key={entry.id} entry={entry} index={index} active={entry.id === legend.activeId} legend={legend} />
      ))}
      <button
        type="button"
        className="mt-1 w-full rounded-md px-2 py-1.5 text-left text-sm text-[var(--text-sec)] hover:bg-[var(--surface-hover)]"
        onClick={legend.add}
      >
        Add entry
      </button>
    </div>
  );
}
