// The eight document colours for text and for backgrounds, as two radio groups of swatches.
import { useRef, type KeyboardEvent } from "react";

import { computedColour, DOCUMENT_COLOUR_CHOICES, type ColourChoice, type ColourState } from "../model/colours";

export type ColourKind = "text" | "background";

const SECTIONS: { kind: ColourKind; label: string }[] = [
  { kind: "text", label: "Text" },
  { kind: "background", label: "Background" },
];

function isSelected(choice: ColourChoice, state: ColourState): boolean {
  if (state.state === "mixed") return false;
  if (!choice.property) return state.state === "inactive";
  return state.state === "active" && computedColour(choice.property).toLowerCase() === state.value;
}

function Section({
  kind,
  label,
  state,
  onApply,
}: {
  kind: ColourKind;
  label: string;
  state: ColourState;
  onApply: (kind: ColourKind, value: string | null) => void;
}) {
  const group = useRef<HTMLDivElement>(null);
  const selected = DOCUMENT_COLOUR_CHOICES.findIndex((choice) => isSelected(choice, state));
  const tabStop = selected >= 0 ? selected : 0;
  const onKeyDown = (event: KeyboardEvent) => {
    const buttons = [...(group.current?.querySelectorAll<HTMLButtonElement>("button") ?? [])];
    const at = buttons.indexOf(document.activeElement as HTMLButtonElement);
    const count = buttons.length;
    const moves: Record<string, number> = {
      ArrowLeft: at - 1,
      ArrowRight: at + 1,
      ArrowUp: at - 4,
      ArrowDown: at + 4,
      Home: 0,
      End: count - 1,
    };
    const next = moves[event.key];
    if (next === undefined || at < 0) return;
    event.preventDefault();
    buttons[(next + count) % count]?.focus();
  };
  return (
    <div>
      <p className="mb-1 text-xs text-[var(--text-sec)]">{label}</p>
      <div ref={group} role="radiogroup" aria-label={`${label} colour`} className="grid grid-cols-4 gap-1" onKeyDown={onKeyDown}>
        {DOCUMENT_COLOUR_CHOICES.map((choice, index) => {
          const colour = choice.property ? `var(${choice.property})` : undefined;
          return (
            <button
              key={choice.id}
              type="button"
              role="radio"
              aria-checked={index === selected}
              aria-label={`${label} colour: ${choice.label}`}
              tabIndex={index === tabStop ? 0 : -1}
              className="flex size-6 items-center justify-center rounded border border-[var(--border)] text-xs font-semibold aria-checked:ring-2 aria-checked:ring-[var(--accent)]"
              style={kind === "text" ? { color: colour ?? "var(--text-pri)" } : { background: colour ?? "transparent" }}
              onMouseDown={(event) => event.preventDefault()}
              onClick={() => onApply(kind, choice.property ? computedColour(choice.property) : null)}
            >
              {kind === "text" ? "A" : null}
            </button>
          );
        })}
      </div>
    </div>
  );
}

export function DocumentColourPalette({
  text,
  background,
  onApply,
}: {
  text: ColourState;
  background: ColourState;
  onApply: (kind: ColourKind, value: string | null) => void;
}) {
  return (
    <div className="flex flex-col gap-2 p-1">
      {SECTIONS.map(({ kind, label }) => (
        <Section key={kind} kind={kind} label={label} state={kind === "text" ? text : background} onApply={onApply} />
      ))}
    </div>
  );
}
