// The popover text editor of long-text cells: a text area laid over the cell's text that grows
// with its content. Escape puts the value back; Cmd or Ctrl+Enter saves; any other close saves.
import { useEffect, useLayoutEffect, useRef, useState } from "react";

import { cn } from "@/lib/util/cn";
import { TEXT_LINE_HEIGHT } from "../../model/tableDefinition";
import { FIELD_TRIGGER_CLASS, FIELD_VALUE_CLASS } from "../table/TableGrid";
import { OverflowTooltip } from "../table/OverflowTooltip";
import { CellPopover } from "./CellPopover";

const INNER_SPACE = 9;
const MAX_LINES = 12;
const FOCUS_DELAY_MS = 30;

export interface InlineTextEditProps {
  value: string;
  onSave: (text: string) => void;
  placeholder?: string;
  label: string;
  disabled?: boolean;
  emptyText?: string;
}

export function InlineTextEdit({ value, onSave, placeholder, label, disabled, emptyText = "" }: InlineTextEditProps) {
  const [open, setOpen] = useState(false);
  const [text, setText] = useState(value);
  const [cellWidth, setCellWidth] = useState(0);
  const area = useRef<HTMLTextAreaElement>(null);
  const cancelled = useRef(false);

  useEffect(() => {
    if (!open) setText(value);
  }, [value, open]);

  useLayoutEffect(() => {
    const element = area.current;
    if (!open || !element) return;
    element.style.height = "0px";
    element.style.height = `${Math.max(TEXT_LINE_HEIGHT, Math.min(TEXT_LINE_HEIGHT * MAX_LINES, element.scrollHeight))}px`;
  }, [open, text, cellWidth]);

  useEffect(() => {
    if (!open) return;
    const timer = setTimeout(() => {
      const element = area.current;
      if (!element) return;
      element.focus();
      element.setSelectionRange(element.value.length, element.value.length);
    }, FOCUS_DELAY_MS);
    return () => clearTimeout(timer);
  }, [open]);

  if (disabled)
    return (
      <OverflowTooltip text={value}>
        <span className={cn(FIELD_VALUE_CLASS, "text-sm")}>{value || emptyText}</span>
      </OverflowTooltip>
    );

  const close = (save: boolean) => {
    setOpen(false);
    if (save && text !== value) onSave(text);
    else setText(value);
  };

  return (
    <CellPopover
      open={open}
      modal={false}
      onOpenChange={(next) => (next ? undefined : close(!cancelled.current))}
      trigger={(anchor) => (
        <button
          ref={anchor}
          type="button"
          aria-label={label}
          aria-haspopup="dialog"
          aria-expanded={open}
          className={FIELD_TRIGGER_CLASS}
          onClick={() => {
            cancelled.current = false;
            setCellWidth(anchor.current?.getBoundingClientRect().width ?? 0);
            setOpen(true);
          }}
        >
          <OverflowTooltip text={value}>
            <span className={cn(FIELD_VALUE_CLASS, !value && "text-muted-foreground/60")}>{value || placeholder}</span>
          </OverflowTooltip>
        </button>
      )}
      data-testid="shotlist-text-panel"
      side="bottom"
      align="start"
      sideOffset={-38}
      alignOffset={-(INNER_SPACE + 1)}
      onOpenAutoFocus={(event) => event.preventDefault()}
      // Escape closes through the popover itself; marked first, that close puts the value back.
      onEscapeKeyDown={() => {
        cancelled.current = true;
      }}
      onCloseAutoFocus={(event) => event.preventDefault()}
      style={{ padding: INNER_SPACE, minWidth: 0, width: cellWidth + 20 }}
    >
      <textarea
        ref={area}
        aria-label={label}
        rows={1}
        value={text}
        placeholder={placeholder}
        onChange={(event) => setText(event.target.value)}
        onKeyDown={(event) => {
          if (event.key === "Enter" && (event.metaKey || event.ctrlKey)) {
            event.preventDefault();
            close(true);
          }
        }}
        className="block w-full resize-none overflow-y-auto border-0 bg-transparent p-0 text-sm outline-none"
        style={{ lineHeight: `${TEXT_LINE_HEIGHT}px` }}
      />
    </CellPopover>
  );
}
