// A one-line "capture an idea" box that opens into a text area: Cmd/Ctrl+Enter submits, Escape or
// a press outside closes, and closing always discards the text.
import { motion } from "motion/react";
import { useEffect, useRef, useState, type CSSProperties, type KeyboardEvent } from "react";

import { Icon } from "../../icons/Icon";

export interface QuickCaptureProps {
  label?: string;
  placeholder?: string;
  onSubmit?: (text: string) => void;
  expandedHeight?: number;
  open?: boolean;
  onOpenChange?: (open: boolean) => void;
  className?: string;
  style?: CSSProperties;
}

export const QUICK_CAPTURE_SPRING = { type: "spring", stiffness: 550, damping: 45, mass: 0.7 } as const;
const COLLAPSED_HEIGHT = 32;
const FOCUS_DELAY_MS = 40;
export const SUCCESS_FLASH_MS = 1200;

const KEY_CAP: CSSProperties = {
  fontFamily: '"PP Neue Montreal Mono", ui-monospace, monospace',
  fontSize: 11,
  padding: "2px 5px",
  borderRadius: 3,
  background: "var(--bg-active)",
  color: "var(--text-sec)",
};

export function QuickCapture({
  label = "Quick Canvas",
  placeholder = "Capture a quick idea…",
  onSubmit,
  expandedHeight = 148,
  open: openProp,
  onOpenChange,
  className,
  style,
}: QuickCaptureProps) {
  const [ownOpen, setOwnOpen] = useState(false);
  const open = openProp ?? ownOpen;
  const [text, setText] = useState("");
  const [flash, setFlash] = useState(false);
  const box = useRef<HTMLDivElement>(null);
  const area = useRef<HTMLTextAreaElement>(null);

  const setOpen = (next: boolean) => {
    if (!next) setText("");
    if (openProp === undefined) setOwnOpen(next);
    onOpenChange?.(next);
  };
  // The latest setter for the listeners below, which are set up once per opening.
  const setOpenRef = useRef(setOpen);
  setOpenRef.current = setOpen;

  useEffect(() => {
    if (!open) return;
    const focus = setTimeout(() => area.current?.focus(), FOCUS_DELAY_MS);
    const outside = (event: Event) => {
      if (box.current && !box.current.contains(event.target as Node)) setOpenRef.current(false);
    };
    document.addEventListener("mousedown", outside);
    document.addEventListener("touchstart", outside);
    return () => {
      clearTimeout(focus);
      document.removeEventListener("mousedown", outside);
      document.removeEventListener("touchstart", outside);
    };
  }, [open]);

  useEffect(() => {
    if (!flash) return;
    const timer = setTimeout(() => setFlash(false), SUCCESS_FLASH_MS);
    return () => clearTimeout(timer);
  }, [flash]);

  const submit = () => {
    const trimmed = text.trim();
    if (!trimmed) return;
    if (onSubmit) onSubmit(trimmed);
    else console.info("[QuickCapture] stub submit — Phase 6 will wire this.", trimmed);
    setFlash(true);
    setOpen(false);
  };

  const onKeyDown = (event: KeyboardEvent<HTMLTextAreaElement>) => {
    if (event.key === "Escape") {
      event.preventDefault();
      setOpen(false);
    } else if (event.key === "Enter" && (event.metaKey || event.ctrlKey)) {
      event.preventDefault();
      submit();
    }
  };

  return (
    <motion.div
      ref={box}
      data-testid="quick-capture"
      data-open={open || undefined}
      className={className}
      onClick={open ? undefined : () => setOpen(true)}
      initial={false}
      animate={{ height: open ? expandedHeight : COLLAPSED_HEIGHT, borderRadius: open ? 12 : 8 }}
      transition={QUICK_CAPTURE_SPRING}
      style={{
        width: "100%",
        overflow: "hidden",
        background: "var(--bg-elevated)",
        border: "1px solid var(--border-elevated)",
        boxShadow: "var(--shadow-elevated)",
        cursor: open ? undefined : "pointer",
        display: "flex",
        flexDirection: "column",
        ...style,
      }}
    >
      <div
        style={{
          height: 32,
          flexShrink: 0,
          display: "flex",
          alignItems: "center",
          gap: 8,
          padding: "0 12px",
          fontSize: 14,
          fontWeight: 500,
          letterSpacing: "0.007em",
        }}
      >
        <span
          data-testid="quick-capture-plus"
          data-flash={flash || undefined}
          style={{ display: "inline-flex", color: flash ? "var(--success)" : "var(--accent)", transition: "color 200ms linear" }}
        >
          <Icon name="plus" size="md" />
        </span>
        {label}
      </div>
      {open ? (
        <motion.div
          initial={{ opacity: 0 }}
          animate={{ opacity: 1 }}
          transition={{ duration: 0.15 }}
          style={{ flex: 1, display: "flex", flexDirection: "column", minHeight: 0 }}
        >
          <textarea
            ref={area}
            aria-label={label}
            value={text}
            placeholder={placeholder}
            onChange={(event) => setText(event.target.value)}
            onKeyDown={onKeyDown}
            style={{
              flex: 1,
              border: 0,
              background: "transparent",
              fontSize: 14,
              lineHeight: 1.4,
              padding: "8px 12px 0",
              resize: "none",
              outline: "none",
              color: "var(--text-pri)",
            }}
          />
          <div style={{ display: "flex", justifyContent: "space-between", padding: "8px 12px", fontSize: 12, color: "var(--text-ter)" }}>
            <span>Esc to close</span>
            <span>
              <kbd style={KEY_CAP}>⌘↵</kbd> to submit
            </span>
          </div>
        </motion.div>
      ) : null}
    </motion.div>
  );
}
