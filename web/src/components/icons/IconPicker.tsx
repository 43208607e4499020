// The picker for user-chosen block icons: categories to browse, a debounced search over the
// whole set, and the button that opens it in a popover.
import { useEffect, useRef, useState, type CSSProperties } from "react";

import { cn } from "@/lib/util/cn";
import { ICON_PICKER_CATEGORIES } from "@/lib/icons/iconPickerCategories";
import { ICON_SEARCH_LIMIT, searchIcons } from "@/lib/icons/searchIcons";
import { Icon } from "./Icon";
import { Input } from "../primitives/Input";
import { Popover, PopoverContent, PopoverTrigger } from "../primitives/Popover";

const SEARCH_DEBOUNCE_MS = 120;

const GRID: CSSProperties = { display: "grid", gridTemplateColumns: "repeat(8, 28px)", gap: 4 };

function useDebouncedQuery(text: string): string {
  const [query, setQuery] = useState("");
  useEffect(() => {
    const timer = window.setTimeout(() => setQuery(text.trim().toLowerCase()), SEARCH_DEBOUNCE_MS);
    return () => window.clearTimeout(timer);
  }, [text]);
  return query;
}

type IconGridProps = { names: readonly string[]; value: string | undefined; onChange: (name: string) => void };

function IconGrid({ names, value, onChange }: IconGridProps) {
  return (
    <div style={GRID}>
      {names.map((name) => {
        const selected = name === value;
        return (
          <button
            key={name}
            type="button"
            role="option"
            aria-selected={selected}
            aria-label={name}
            title={name}
            onClick={() => onChange(name)}
            className={cn(
              "inline-flex size-7 items-center justify-center rounded-[var(--radius-md)]",
              !selected && "text-[var(--text-sec)] hover:bg-[var(--bg-hover)] hover:text-[var(--text-pri)]",
            )}
            style={selected ? { background: "color-mix(in srgb, var(--accent) 18%, transparent)", color: "var(--text-link)" } : undefined}
          >
            <Icon name={name} size="sm" />
          </button>
        );
      })}
    </div>
  );
}

export type BlockIconPickerProps = {
  value?: string;
  onChange: (name: string) => void;
  autoFocus?: boolean;
  listMaxHeight?: number;
};

export function BlockIconPicker({ value, onChange, autoFocus = true, listMaxHeight = 280 }: BlockIconPickerProps) {
  const [text, setText] = useState("");
  const query = useDebouncedQuery(text);
  const list = useRef<HTMLDivElement>(null);

  // Scrolling the list must not scroll an enclosing popover or the page.
  useEffect(() => {
    const element = list.current;
    if (!element) return;
    const keep = (event: Event) => event.stopPropagation();
    element.addEventListener("wheel", keep, { passive: true });
    element.addEventListener("touchmove", keep, { passive: true });
    return () => {
      element.removeEventListener("wheel", keep);
      element.removeEventListener("touchmove", keep);
    };
  }, []);

  const results = query ? searchIcons(query) : null;
  return (
    <div className="flex flex-col gap-2">
      <Input
        search
        autoFocus={autoFocus}
        placeholder="Search 1500+ icons…"
        aria-label="Search icons"
        value={text}
        onChange={(event) => setText(event.target.value)}
      />
      <div ref={list} role="listbox" aria-label="Icons" className="overflow-y-auto overscroll-contain" style={{ maxHeight: listMaxHeight }}>
        {results === null ? (
          ICON_PICKER_CATEGORIES.map((category) => (
            <div key={category.label} role="group" aria-label={category.label} className="mb-3 flex flex-col gap-1.5 last:mb-0">
              <div className="text-overline-sm font-semibold text-[var(--text-ter)] uppercase">{category.label}</div>
              <IconGrid names={category.names} value={value} onChange={onChange} />
            </div>
          ))
        ) : results.names.length === 0 ? (
          <p className="text-micro py-4 text-center text-[var(--text-ter)]">No icons match. Try a different keyword.</p>
        ) : (
          <>
            <IconGrid names={results.names} value={value} onChange={onChange} />
            {results.truncated ? (
              <p className="text-micro mt-2 text-[var(--text-ter)]">Showing first {ICON_SEARCH_LIMIT}. Keep typing to narrow.</p>
            ) : null}
          </>
        )}
      </div>
    </div>
  );
}

export type BlockIconPickerButtonProps = { value?: string; onChange: (name: string) => void };

export function BlockIconPickerButton({ value, onChange }: BlockIconPickerButtonProps) {
  const [open, setOpen] = useState(false);
  return (
    <Popover open={open} onOpenChange={setOpen}>
      <PopoverTrigger
        aria-label="Choose icon"
        className="text-label inline-flex h-8 items-center gap-1.5 rounded-[var(--radius-md)] border border-[var(--border-sub)] bg-[var(--bg-elevated)] px-2 text-[var(--text-pri)] hover:bg-[var(--bg-hover)]"
      >
        <Icon name={value ?? ""} size="sm" />
        <span className="text-[var(--text-sec)]">Icon</span>
      </PopoverTrigger>
      <PopoverContent
        side="top"
        align="start"
        sideOffset={6}
        style={{ width: 300, minWidth: 300, padding: 8, maxHeight: "var(--radix-popover-content-available-height, 320px)" }}
      >
        <BlockIconPicker
          value={value}
          onChange={(name) => {
            onChange(name);
            setOpen(false);
          }}
        />
      </PopoverContent>
    </Popover>
  );
}
