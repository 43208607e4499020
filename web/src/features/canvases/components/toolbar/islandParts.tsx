// The toolbar's building blocks: pills, buttons, chips, dividers, dropdown triggers, steppers
// and the popover panel that opens above its anchor.
import { motion, useIsPresent } from "motion/react";
import {
  useEffect,
  useRef,
  useState,
  type CSSProperties,
  type KeyboardEvent,
  type MouseEvent,
  type ReactElement,
  type ReactNode,
} from "react";
import { createPortal } from "react-dom";

import { Tooltip, TooltipContent, TooltipTrigger } from "@/components/primitives/Tooltip";

import { CANVAS_CHROME_THEME as theme } from "./chromeTheme";
import { ISLAND_ENTRANCES, ISLAND_SPRING, islandMotion, type IslandEntrance } from "./islandMotion";

export const stopCanvasKeys = {
  onKeyDown: (event: KeyboardEvent) => event.stopPropagation(),
  onKeyUp: (event: KeyboardEvent) => event.stopPropagation(),
};

// Above the toolbar's popovers and colour picker (600), so a control inside them shows its name too.
const ISLAND_TOOLTIP_LAYER = 700;

/** The design system's tooltip, above its control, after the toolbar's longer rest. */
export function IslandTooltip({ label, children }: { label: string; children: ReactElement }) {
  return (
    <Tooltip delayDuration={350}>
      <TooltipTrigger asChild>{children}</TooltipTrigger>
      <TooltipContent side="top" style={{ zIndex: ISLAND_TOOLTIP_LAYER }}>
        {label}
      </TooltipContent>
    </Tooltip>
  );
}

/**
 * One pill of the toolbar. `layoutId` keeps a pill's identity across layouts, so it morphs
 * instead of entering again; `entrance` says how it comes and goes; `squash` enters it narrowed.
 */
export function ToolIsland({
  children,
  padding = "0 12px",
  gap = 5,
  label,
  layoutId,
  entrance = ISLAND_ENTRANCES.pill,
  squash = false,
}: {
  children: ReactNode;
  padding?: string;
  gap?: number;
  label?: string;
  layoutId?: string;
  entrance?: IslandEntrance;
  squash?: boolean;
}) {
  // An island on its way out is no longer part of the toolbar for pointers and assistive tools.
  const present = useIsPresent();
  return (
    <motion.div
      role="group"
      aria-label={label}
      aria-hidden={present ? undefined : true}
      layout
      layoutId={layoutId}
      {...islandMotion(squash ? ISLAND_ENTRANCES.squashed : entrance)}
      style={{
        display: "flex",
        alignItems: "center",
        height: theme.pillHeight,
        padding,
        gap,
        background: theme.pillBg,
        backdropFilter: theme.blur,
        border: theme.pillBorder,
        borderRadius: theme.pillRadius,
        boxShadow: theme.pillShadow,
        pointerEvents: present ? "auto" : "none",
        color: theme.text,
        fontFamily: theme.font,
        transformOrigin: "left center",
      }}
    >
      {children}
    </motion.div>
  );
}

/** The badge of the active tool: it springs in from half its size and keeps its identity. */
export function ActiveToolBadge({ kind, children }: { kind: string; children: ReactNode }) {
  return (
    <motion.span
      layoutId="active-tool-badge"
      data-rk-active-tool={kind}
      aria-hidden="true"
      initial={{ scale: 0.5, opacity: 0 }}
      animate={{ scale: 1, opacity: 1 }}
      transition={ISLAND_SPRING}
      style={{
        width: 42,
        height: 42,
        borderRadius: 12,
        background: theme.active,
        display: "inline-flex",
        alignItems: "center",
        justifyContent: "center",
      }}
    >
      {children}
    </motion.span>
  );
}

export function IslandButton({
  label,
  kbd,
  active = false,
  disabled = false,
  danger = false,
  size = { w: 40, h: 38, r: 11 },
  onClick,
  children,
  trigger = false,
  activeBackground = theme.active,
}: {
  label: string;
  kbd?: string;
  active?: boolean;
  activeBackground?: string;
  disabled?: boolean;
  danger?: boolean;
  size?: { w: number; h: number; r: number };
  onClick?: (event: MouseEvent<HTMLButtonElement>) => void;
  children: ReactNode;
  trigger?: boolean;
}) {
  const button = (
    <button
      type="button"
      className="reelmark-island-btn"
      aria-label={label}
      aria-pressed={active}
      disabled={disabled}
      title={disabled ? label : undefined}
      data-island-trigger={trigger ? "" : undefined}
      onClick={onClick}
      style={{
        width: size.w,
        height: size.h,
        borderRadius: size.r,
        display: "inline-flex",
        alignItems: "center",
        justifyContent: "center",
        background: active ? activeBackground : "transparent",
        color: danger ? theme.danger : theme.text,
        opacity: disabled ? 0.38 : 1,
        cursor: disabled ? "default" : "pointer",
        border: "none",
      }}
    >
      {children}
    </button>
  );
  // A disabled button takes no pointer events, so it names itself with a plain title instead.
  if (disabled) return button;
  return <IslandTooltip label={kbd ? `${label} (${kbd.toUpperCase()})` : label}>{button}</IslandTooltip>;
}

export function IslandChip({
  label,
  icon,
  filled = true,
  active = false,
  disabled = false,
  onClick,
}: {
  label: string;
  icon?: ReactNode;
  filled?: boolean;
  active?: boolean;
  disabled?: boolean;
  onClick?: (event: MouseEvent<HTMLButtonElement>) => void;
}) {
  return (
    <button
      type="button"
      className="reelmark-island-btn"
      aria-pressed={active}
      disabled={disabled}
      onClick={onClick}
      style={{
        height: 40,
        padding: "0 13px",
        borderRadius: 11,
        display: "inline-flex",
        alignItems: "center",
        gap: 6,
        fontSize: 13.5,
        color: theme.text,
        border: "none",
        background: active ? theme.optionActiveBg : filled ? theme.chipBg : "transparent",
        opacity: disabled ? 0.38 : 1,
      }}
    >
      {icon}
      {label}
    </button>
  );
}

export function IslandDivider({ height = 28, margin = 0 }: { height?: number; margin?: number }) {
  return <span aria-hidden="true" style={{ width: 1, height, margin: `0 ${margin}px`, background: theme.divider, flex: "none" }} />;
}

export function DropdownTrigger({
  label,
  onClick,
  children,
}: {
  label: string;
  onClick: (event: MouseEvent<HTMLButtonElement>) => void;
  children: ReactNode;
}) {
  return (
    <IslandTooltip label={label}>
      <button
        type="button"
        aria-label={label}
        data-island-trigger=""
        onClick={onClick}
        className="reelmark-island-btn"
        style={{
          height: 38,
          padding: "0 10px",
          borderRadius: 11,
          background: theme.controlBg,
          color: theme.text,
          border: "none",
          display: "inline-flex",
          alignItems: "center",
          gap: 6,
        }}
      >
        {children}
        <span aria-hidden="true" style={{ fontSize: 9, opacity: 0.7 }}>
          ▾
        </span>
      </button>
    </IslandTooltip>
  );
}

// A press outside closes the panel, except on an island trigger; presses count from the next
// turn of the event loop, so the press that opened the panel does not close it.
export function useDismiss(open: boolean, panel: React.RefObject<HTMLElement | null>, onClose: () => void) {
  const close = useRef(onClose);
  close.current = onClose;
  useEffect(() => {
    if (!open) return;
    let armed = false;
    const arm = setTimeout(() => (armed = true), 0);
    const onPointer = (event: PointerEvent) => {
      const target = event.target as Element | null;
      if (!armed || panel.current?.contains(target) || target?.closest?.("[data-island-trigger]")) return;
      close.current();
    };
    const onKey = (event: globalThis.KeyboardEvent) => {
      if (event.key === "Escape") close.current();
    };
    window.addEventListener("pointerdown", onPointer, true);
    window.addEventListener("keydown", onKey, true);
    return () => {
      clearTimeout(arm);
      window.removeEventListener("pointerdown", onPointer, true);
      window.removeEventListener("keydown", onKey, true);
    };
  }, [open, panel]);
}

export function popoverPosition(anchor: DOMRect, width: number, windowWidth: number, windowHeight: number): CSSProperties {
  const left = Math.min(Math.max(8, anchor.left + anchor.width / 2 - width / 2), windowWidth - width - 8);
  return { left, bottom: windowHeight - anchor.top + 10 };
}

export function IslandPopover({
  open,
  anchorRect,
  onClose,
  width = 240,
  padding = 6,
  label,
  children,
}: {
  open: boolean;
  anchorRect: DOMRect | null;
  onClose: () => void;
  width?: number;
  padding?: number;
  label?: string;
  children: ReactNode;
}) {
  const panel = useRef<HTMLDivElement>(null);
  useDismiss(open, panel, onClose);
  if (!open || !anchorRect) return null;
  return createPortal(
    <div
      ref={panel}
      role="menu"
      aria-label={label}
      style={{
        position: "fixed",
        ...popoverPosition(anchorRect, width, window.innerWidth, window.innerHeight),
        width,
        padding,
        zIndex: 600,
        maxHeight: "70vh",
        overflowY: "auto",
        background: theme.panelBg,
        backdropFilter: theme.blur,
        border: theme.pillBorder,
        borderRadius: 16,
        boxShadow: theme.pillShadow,
        color: theme.text,
        fontFamily: theme.font,
      }}
    >
      {children}
    </div>,
    document.body,
  );
}

export function PopoverRow({
  label,
  icon,
  selected = false,
  disabled = false,
  trailing,
  onClick,
  style,
}: {
  label: string;
  icon?: ReactNode;
  selected?: boolean;
  disabled?: boolean;
  trailing?: ReactNode;
  onClick: () => void;
  style?: CSSProperties;
}) {
  return (
    <button
      type="button"
      role="menuitemradio"
      aria-checked={selected}
      disabled={disabled}
      onClick={onClick}
      className="reelmark-island-btn"
      style={{
        width: "100%",
        height: 40,
        display: "flex",
        alignItems: "center",
        gap: 10,
        padding: "0 10px",
        borderRadius: 10,
        border: selected ? "1px solid #ECE8E433" : "1px solid transparent",
        background: selected ? theme.chipBg : "transparent",
        color: theme.text,
        fontWeight: selected ? 500 : 400,
        opacity: disabled ? 0.38 : 1,
        ...style,
      }}
    >
      {icon ? <span style={{ width: 20, display: "inline-flex", justifyContent: "center" }}>{icon}</span> : null}
      <span style={{ flex: 1, textAlign: "left" }}>{label}</span>
      {trailing}
    </button>
  );
}

const REPEAT_FIRST_MS = 400;
const REPEAT_START_MS = 280 * 0.82;
const REPEAT_FACTOR = 0.82;
const REPEAT_MIN_MS = 30;

export function IslandStepper({
  label,
  value,
  minWidth = 26,
  disabled = false,
  onStep,
  numericValue,
  min = -Infinity,
  max = Infinity,
  onSet,
}: {
  label: string;
  value: string;
  minWidth?: number;
  disabled?: boolean;
  onStep: (delta: number) => void;
  numericValue?: number;
  min?: number;
  max?: number;
  onSet?: (value: number) => void;
}) {
  const [editing, setEditing] = useState<string | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const step = useRef(onStep);
  step.current = onStep;
  const stop = () => {
    if (timer.current) clearTimeout(timer.current);
    timer.current = null;
  };
  useEffect(() => stop, []);
  const press = (delta: number) => {
    stop();
    step.current(delta);
    let interval = REPEAT_START_MS;
    const repeat = () => {
      step.current(delta);
      interval = Math.max(REPEAT_MIN_MS, interval * REPEAT_FACTOR);
      timer.current = setTimeout(repeat, interval);
    };
    timer.current = setTimeout(repeat, REPEAT_FIRST_MS);
    const release = () => {
      stop();
      window.removeEventListener("pointerup", release, true);
      window.removeEventListener("pointercancel", release, true);
    };
    window.addEventListener("pointerup", release, true);
    window.addEventListener("pointercancel", release, true);
  };
  const commit = (text: string) => {
    const parsed = Number(text);
    if (Number.isFinite(parsed) && onSet) onSet(Math.min(max, Math.max(min, parsed)));
    setEditing(null);
  };
  const stepper = (delta: number, name: string, glyph: string) => (
    <button
      type="button"
      aria-label={`${name} ${label}`}
      disabled={disabled}
      className="reelmark-island-btn"
      onPointerDown={(event) => {
        if (event.button === 0) press(delta);
      }}
      onKeyDown={(event) => {
        if (event.key === "Enter" || event.key === " ") {
          event.preventDefault();
          step.current(delta);
        }
      }}
      onClick={(event) => {
        if (event.detail === 0) step.current(delta);
      }}
      style={{ width: 28, height: 32, borderRadius: 9, border: "none", background: "transparent", color: theme.text }}
    >
      {glyph}
    </button>
  );
  return (
    <span style={{ display: "inline-flex", alignItems: "center", gap: 4, fontSize: 12.5 }}>
      <span style={{ opacity: 0.7 }}>{label}</span>
      {stepper(-1, "Decrease", "−")}
      {editing !== null ? (
        <input
          aria-label={`${label} value`}
          inputMode="decimal"
          autoFocus
          value={editing}
          onFocus={(event) => event.currentTarget.select()}
          onChange={(event) => setEditing(event.target.value)}
          onBlur={() => commit(editing)}
          onKeyDown={(event) => {
            event.stopPropagation();
            if (event.key === "Enter") commit(editing);
            else if (event.key === "Escape") setEditing(null);
            else if (event.key === "ArrowUp" || event.key === "ArrowDown") {
              event.preventDefault();
              const current = Number(editing);
              if (Number.isFinite(current)) setEditing(String(Math.min(max, Math.max(min, current + (event.key === "ArrowUp" ? 1 : -1)))));
            }
          }}
          onKeyUp={(event) => event.stopPropagation()}
          style={{
            width: Math.max(minWidth, 36),
            textAlign: "center",
            background: theme.controlBg,
            color: theme.text,
            border: "none",
            borderRadius: 6,
          }}
        />
      ) : (
        <button
          type="button"
          aria-label={onSet && numericValue !== undefined ? `Edit ${label} value` : `${label} value`}
          disabled={disabled || !onSet || numericValue === undefined}
          onClick={() => setEditing(String(numericValue ?? ""))}
          style={{
            minWidth,
            textAlign: "center",
            background: "transparent",
            border: "none",
            color: theme.text,
            fontVariantNumeric: "tabular-nums",
          }}
        >
          {value}
        </button>
      )}
      {stepper(1, "Increase", "+")}
    </span>
  );
}
