// Fitting gels to a light: a search field over the catalogue with a keyboard-driven list, and
// the fitted stack below it in fitting order, each gel removable on its own.
import { useEffect, useId, useMemo, useRef, useState, type KeyboardEvent, type ReactElement } from "react";

import { LabeledTooltip } from "@/components/primitives/Tooltip";

import { GEL_CATALOGUE } from "../../data/gelCatalogue";
import { PANEL_COLOURS } from "../../components/popoverPanel";
import { gelListRows, gelOptionText, gelStackText, moveHighlight, removeGelLabel } from "../model/gelListing";
import { MAX_GELS, type GelRecord } from "../model/gelRecord";
import { gelFallbackNote, searchGels } from "../model/gelSearch";

export interface GelPickerProps {
  value: readonly string[];
  onChange: (ids: string[]) => void;
}

const SWATCH = { width: 12, height: 12, borderRadius: 3, flex: "none", boxShadow: `inset 0 0 0 1px ${PANEL_COLOURS.ring}` } as const;
const ROW = { display: "flex", alignItems: "center", gap: 6, minHeight: 24, padding: "0 6px", borderRadius: 6 } as const;

const gelById = (id: string) => GEL_CATALOGUE.find((gel) => gel.id === id);

// A fallback gel explains its star on hover.
function withNote(gel: GelRecord, row: ReactElement) {
  const note = gelFallbackNote(gel);
  return note ? (
    <LabeledTooltip key={row.key ?? undefined} label={note} side="left">
      {row}
    </LabeledTooltip>
  ) : (
    row
  );
}

export function GelPicker({ value, onChange }: GelPickerProps) {
  const listId = useId();
  const list = useRef<HTMLDivElement>(null);
  const [query, setQuery] = useState("");
  const [open, setOpen] = useState(false);
  const [highlight, setHighlight] = useState(0);
  const matches = useMemo(() => searchGels(query), [query]);
  const rows = useMemo(() => gelListRows(matches), [matches]);
  const full = value.length >= MAX_GELS;
  const optionId = (index: number) => `${listId}-gel-${index}`;

  useEffect(() => {
    if (!open) return;
    const option = list.current?.querySelector(`[data-gel-index="${highlight}"]`);
    if (option && typeof option.scrollIntoView === "function") option.scrollIntoView({ block: "nearest" });
  }, [open, highlight]);

  const add = (gel: GelRecord | undefined) => {
    if (!gel || full) return;
    onChange([...value, gel.id]);
    setQuery("");
    setOpen(false);
  };

  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    // The canvas has shortcuts on these keys.
    event.stopPropagation();
    if (event.key === "ArrowDown" || event.key === "ArrowUp") {
      event.preventDefault();
      setOpen(true);
      setHighlight((index) => moveHighlight(index, matches.length, event.key === "ArrowDown" ? 1 : -1));
    } else if (event.key === "Enter") {
      event.preventDefault();
      if (open) add(matches[highlight]);
    } else if (event.key === "Escape") {
      event.preventDefault();
      setOpen(false);
    }
  };

  return (
    <div data-testid="dg-gel-picker" style={{ display: "flex", flexDirection: "column", gap: 6 }}>
      <input
        role="combobox"
        aria-label="Search gels"
        aria-expanded={open}
        aria-controls={listId}
        aria-autocomplete="list"
        aria-activedescendant={open && matches.length ? optionId(highlight) : undefined}
        placeholder={full ? "Three gels fitted" : "Search gels by name or number"}
        disabled={full}
        value={query}
        onChange={(event) => {
          setQuery(event.target.value);
          setHighlight(0);
          setOpen(true);
        }}
        onFocus={() => setOpen(true)}
        onBlur={() => setOpen(false)}
        onKeyDown={onKeyDown}
        style={{
          height: 28,
          padding: "0 8px",
          borderRadius: 8,
          border: `1px solid ${PANEL_COLOURS.innerBorder}`,
          background: "var(--bg-elevated)",
          color: PANEL_COLOURS.text,
          fontSize: 12,
          outline: "none",
        }}
      />
      {open && (
        <div ref={list} id={listId} role="listbox" aria-label="Gel catalogue" style={{ maxHeight: 210, overflowY: "auto" }}>
          {matches.length === 0 && <div style={{ ...ROW, color: "var(--text-ter)" }}>No matching gels</div>}
          {rows.map((row) => {
            if (row.kind === "brand")
              return (
                <div key={row.key} role="presentation" style={{ fontSize: 11, fontWeight: 600, padding: "6px 6px 2px" }}>
                  {row.brand}
                </div>
              );
            if (row.kind === "series")
              return (
                <div key={row.key} role="presentation" style={{ fontSize: 10, color: "var(--text-ter)", padding: "2px 6px" }}>
                  {row.series}
                </div>
              );
            const { gel, index } = row;
            return withNote(
              gel,
              <div
                key={row.key}
                id={optionId(index)}
                role="option"
                aria-selected={index === highlight}
                data-gel-index={index}
                data-gel-id={gel.id}
                onMouseEnter={() => setHighlight(index)}
                // Keeps the focus, and so the list, in the search field.
                onMouseDown={(event) => event.preventDefault()}
                onClick={() => add(gel)}
                style={{ ...ROW, cursor: "pointer", background: index === highlight ? "var(--bg-hover)" : undefined }}
              >
                <span style={{ ...SWATCH, background: gel.hex }} />
                <span>{gelOptionText(gel)}</span>
              </div>,
            );
          })}
        </div>
      )}
      {value.map((id, i) => {
        const gel = gelById(id);
        const row = (
          <div key={`${i}-${id}`} data-gel-stack-id={id} style={ROW}>
            <span style={{ ...SWATCH, background: gel?.hex ?? "transparent" }} />
            <span style={{ flex: 1 }}>{gel ? gelStackText(gel) : id}</span>
            <button
              type="button"
              aria-label={removeGelLabel(i + 1, gel, id)}
              onClick={() => onChange(value.filter((_, j) => j !== i))}
              style={{ border: 0, background: "transparent", color: PANEL_COLOURS.dimText, cursor: "pointer", fontSize: 14, lineHeight: 1 }}
            >
              ×
            </button>
          </div>
        );
        return gel ? withNote(gel, row) : row;
      })}
    </div>
  );
}
