// A side panel of the frame: an elevated card beside the content, optionally resizable with its
// width remembered per drawer, closed with Escape.
import { useEffect, useRef, useState, type ReactNode, type PointerEvent as ReactPointerEvent } from "react";

import { readKey, writeKey } from "@/lib/auth/authStorage";

const GUTTER = 8;
const widthKey = (persistId: string) => `reelmark-flushdrawer-width:${persistId}`;

export function storedDrawerWidth(persistId: string | undefined): number | null {
  if (!persistId) return null;
  const raw = readKey("local", widthKey(persistId));
  const value = raw === null ? Number.NaN : Number(raw);
  return Number.isFinite(value) ? value : null;
}

const clamp = (value: number, min: number, max: number) => Math.min(max, Math.max(min, value));

export interface PanelWidthInput {
  resizable?: boolean;
  persistId?: string;
  width?: number;
  defaultWidth?: number;
  minWidth?: number;
  maxWidth?: number;
}

/** A panel's width before any drag on this page: a resizable one starts from its stored width. */
export function panelWidth({
  resizable = false,
  persistId,
  width = 240,
  defaultWidth,
  minWidth = 240,
  maxWidth = 720,
}: PanelWidthInput): number {
  return resizable ? clamp(storedDrawerWidth(persistId) ?? defaultWidth ?? width, minWidth, maxWidth) : width;
}

export interface SidePanelProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  side?: "left" | "right";
  width?: number;
  resizable?: boolean;
  defaultWidth?: number;
  minWidth?: number;
  maxWidth?: number;
  persistId?: string;
  collapsedWidth?: number;
  collapsedContent?: ReactNode;
  renderCap?: number;
  onResizeCommit?: (width: number) => void;
  children?: ReactNode;
}

export function SidePanel({
  open,
  onOpenChange,
  side = "right",
  width = 240,
  resizable = false,
  defaultWidth,
  minWidth = 240,
  maxWidth = 720,
  persistId,
  collapsedWidth,
  collapsedContent,
  renderCap,
  onResizeCommit,
  children,
}: SidePanelProps) {
  const [current, setCurrent] = useState(() => panelWidth({ resizable, persistId, width, defaultWidth, minWidth, maxWidth }));
  const [resizing, setResizing] = useState(false);

  const drawn = renderCap === undefined ? current : Math.min(current, renderCap);
  const collapsed = !open && collapsedWidth !== undefined;
  const outer = open ? drawn + GUTTER : collapsed ? collapsedWidth + GUTTER : 0;

  // The drag in progress, ended early when the panel unmounts mid-drag.
  const endDrag = useRef<(() => void) | null>(null);
  useEffect(() => () => endDrag.current?.(), []);

  const startResize = (event: ReactPointerEvent) => {
    event.preventDefault();
    const startX = event.clientX;
    const direction = side === "left" ? 1 : -1;
    const startWidth = current;
    let latest = startWidth;
    setResizing(true);
    const move = (moveEvent: PointerEvent) => {
      latest = clamp(startWidth + direction * (moveEvent.clientX - startX), minWidth, maxWidth);
      setCurrent(latest);
    };
    const detach = () => {
      document.removeEventListener("pointermove", move);
      document.removeEventListener("pointerup", up);
      document.removeEventListener("pointercancel", up);
      endDrag.current = null;
    };
    const up = () => {
      detach();
      setResizing(false);
      if (persistId) {
        // Storage refused: the width lasts for this page only.
        writeKey("local", widthKey(persistId), String(latest));
      }
      onResizeCommit?.(latest);
    };
    endDrag.current = detach;
    document.addEventListener("pointermove", move);
    document.addEventListener("pointerup", up);
    document.addEventListener("pointercancel", up);
  };

  useEffect(() => setResizing(false), [open]);

  return (
    <div
      data-side={side}
      data-flush-drawer={side}
      aria-hidden={!open && !collapsed ? true : undefined}
      onKeyDown={(event) => {
        if (open && event.key === "Escape") {
          event.stopPropagation();
          onOpenChange(false);
        }
      }}
      style={{
        position: "relative",
        flexShrink: 0,
        width: outer,
        overflow: "hidden",
        transition: resizing ? "none" : "width 200ms ease-in-out",
        padding: open || collapsed ? (side === "left" ? "8px 0 8px 8px" : "8px 8px 8px 0") : 0,
      }}
    >
      {open || collapsed ? (
        <div
          style={{
            height: "100%",
            background: "var(--bg-elevated)",
            border: "1px solid var(--border-elevated)",
            borderRadius: "var(--radius-md)",
            boxShadow: "var(--shadow-elevated)",
            overflow: "auto",
          }}
        >
          {open ? children : collapsedContent}
        </div>
      ) : null}
      {open && resizable ? (
        <div
          role="separator"
          aria-orientation="vertical"
          aria-label="Resize drawer"
          onPointerDown={startResize}
          className="hover:bg-[color-mix(in_srgb,var(--primary)_30%,transparent)]"
          style={{
            position: "absolute",
            top: 0,
            bottom: 0,
            width: 8,
            cursor: "col-resize",
            [side === "left" ? "right" : "left"]: 0,
            // The pointer leaves the handle while dragging; the tint stays for the whole press.
            background: resizing ? "color-mix(in srgb, var(--primary) 30%, transparent)" : undefined,
          }}
        />
      ) : null}
    </div>
  );
}
