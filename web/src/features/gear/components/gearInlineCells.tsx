// The small in-place editors of the gear tables: text, notes, quantity, date and a cycling chip.
import { useEffect, useRef, useState, type KeyboardEvent } from "react";

import { NumberStepper } from "@/components/primitives/NumberStepper";
import { toneColours, type Tone } from "@/components/primitives/tonePalette";
import { cn } from "@/lib/util/cn";

const EM_DASH = "—";
const SHOWN = "block w-full min-w-0 truncate rounded px-1 py-0.5 text-left text-[13px]";
const EDITABLE = "hover:bg-[var(--bg-hover)] cursor-text";
const FIELD = "w-full rounded border border-[var(--border-focus,var(--accent))] bg-transparent px-1 py-0.5 text-[13px] outline-none";
export const QUANTITY_SAVE_DELAY_MS = 300;

/** The draft text of a cell: follows the stored value while the cell is not being edited. */
function useDraft(value: string, editing: boolean) {
  const [draft, setDraft] = useState(value);
  useEffect(() => {
    if (!editing) setDraft(value);
  }, [value, editing]);
  return [draft, setDraft] as const;
}

interface TextCellProps {
  value: string | null | undefined;
  placeholder?: string;
  onSave: (text: string) => void;
  className?: string;
  ariaLabel?: string;
  readOnly?: boolean;
  type?: string;
}

function ShownValue({ text, placeholder }: { text: string; placeholder: string }) {
  return text ? <>{text}</> : <span className="text-[var(--text-ter)]">{placeholder}</span>;
}

export function GearTextCell({ value, placeholder = EM_DASH, onSave, className, ariaLabel, readOnly, type = "text" }: TextCellProps) {
  const stored = value ?? "";
  const [editing, setEditing] = useState(false);
  const [draft, setDraft] = useDraft(stored, editing);
  if (readOnly) {
    return (
      <span className={cn(SHOWN, className)}>
        <ShownValue text={stored} placeholder={placeholder} />
      </span>
    );
  }
  if (!editing) {
    return (
      <button type="button" aria-label={ariaLabel} className={cn(SHOWN, EDITABLE, className)} onClick={() => setEditing(true)}>
        <ShownValue text={stored} placeholder={placeholder} />
      </button>
    );
  }
  const commit = () => {
    setEditing(false);
    if (draft !== stored) onSave(draft);
  };
  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === "Enter") {
      event.preventDefault();
      commit();
    } else if (event.key === "Escape") {
      event.preventDefault();
      setDraft(stored);
      setEditing(false);
    }
  };
  return (
    <input
      autoFocus
      type={type}
      aria-label={ariaLabel}
      value={draft}
      onChange={(event) => setDraft(event.target.value)}
      onBlur={commit}
      onKeyDown={onKeyDown}
      className={cn(FIELD, className)}
    />
  );
}

export function GearNotesCell({ value, placeholder = EM_DASH, onSave, className, ariaLabel, readOnly }: Omit<TextCellProps, "type">) {
  const stored = value ?? "";
  const [editing, setEditing] = useState(false);
  const [draft, setDraft] = useDraft(stored, editing);
  if (readOnly || !editing) {
    return readOnly ? (
      <span className={cn(SHOWN, className)}>
        <ShownValue text={stored} placeholder={placeholder} />
      </span>
    ) : (
      <button type="button" aria-label={ariaLabel} className={cn(SHOWN, EDITABLE, className)} onClick={() => setEditing(true)}>
        <ShownValue text={stored} placeholder={placeholder} />
      </button>
    );
  }
  return (
    <textarea
      autoFocus
      rows={3}
      aria-label={ariaLabel}
      value={draft}
      onChange={(event) => setDraft(event.target.value)}
      onBlur={() => {
        setEditing(false);
        if (draft !== stored) onSave(draft);
      }}
      onKeyDown={(event) => {
        if (event.key !== "Escape") return;
        event.preventDefault();
        setDraft(stored);
        setEditing(false);
      }}
      className={cn(FIELD, "resize-none", className)}
    />
  );
}

export function GearQuantityCell({
  value,
  min = 1,
  onSave,
  readOnly,
}: {
  value: number;
  min?: number;
  onSave: (quantity: number) => void;
  readOnly?: boolean;
}) {
  const [shown, setShown] = useState(value);
  const lastSaved = useRef(value);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  useEffect(() => {
    lastSaved.current = value;
    setShown(value);
  }, [value]);
  useEffect(() => () => clearTimeout(timer.current), []);
  if (readOnly) return <span className="px-1 text-[13px] tabular-nums">{value}</span>;
  const change = (next: number) => {
    setShown(next);
    clearTimeout(timer.current);
    timer.current = setTimeout(() => {
      if (next === lastSaved.current) return;
      lastSaved.current = next;
      onSave(next);
    }, QUANTITY_SAVE_DELAY_MS);
  };
  return <NumberStepper cell size="sm" value={shown} min={min} onChange={change} ariaLabel="Quantity" />;
}

export function GearDateCell({
  value,
  display,
  onSave,
  placeholder = EM_DASH,
  readOnly,
  ariaLabel,
}: {
  value: string | null | undefined;
  display: string;
  onSave: (date: string | null) => void;
  placeholder?: string;
  readOnly?: boolean;
  ariaLabel?: string;
}) {
  const stored = value ?? "";
  const [editing, setEditing] = useState(false);
  const [draft, setDraft] = useDraft(stored, editing);
  if (readOnly || !editing) {
    const shown = <ShownValue text={display} placeholder={placeholder} />;
    return readOnly ? (
      <span className={SHOWN}>{shown}</span>
    ) : (
      <button type="button" aria-label={ariaLabel} className={cn(SHOWN, EDITABLE)} onClick={() => setEditing(true)}>
        {shown}
      </button>
    );
  }
  const commit = () => {
    setEditing(false);
    if (draft !== stored) onSave(draft === "" ? null : draft);
  };
  return (
    <input
      autoFocus
      type="date"
      aria-label={ariaLabel}
      value={draft}
      onChange={(event) => setDraft(event.target.value)}
      onBlur={commit}
      onKeyDown={(event) => {
        if (event.key === "Enter") {
          event.preventDefault();
          commit();
        } else if (event.key === "Escape") {
          event.preventDefault();
          setDraft(stored);
          setEditing(false);
        }
      }}
      className={FIELD}
    />
  );
}

export function CycleChipCell({
  value,
  tone,
  onCycle,
  ariaLabel,
  readOnly,
}: {
  value: string;
  tone: Tone;
  onCycle: () => void;
  ariaLabel?: string;
  readOnly?: boolean;
}) {
  const colours = toneColours(tone);
  const style = { background: colours.fill, color: colours.text, borderColor: colours.border };
  const chip = "inline-flex h-6 items-center rounded-full border px-2 text-[11px] font-medium capitalize whitespace-nowrap";
  if (readOnly) {
    return (
      <span className={chip} style={style}>
        {value}
      </span>
    );
  }
  return (
    <button
      type="button"
      title="Click to cycle"
      aria-label={ariaLabel}
      className={cn(chip, "cursor-pointer")}
      style={style}
      onClick={onCycle}
    >
      {value}
    </button>
  );
}
