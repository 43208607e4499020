// The animations page's live demos: each tracks its own pointer-over and pressed state.
import { useEffect, useRef, useState, type CSSProperties } from "react";

import { Icon } from "@/components/icons/Icon";
import {
  DropdownMenu,
  DropdownMenuContent,
  DropdownMenuItem,
  DropdownMenuSeparator,
  DropdownMenuTrigger,
} from "@/components/primitives/DropdownMenu";
import { MOTION_TIMINGS, PULSE_MS, type MotionTimingName } from "../model/motionTokens";

const { instant, snap } = MOTION_TIMINGS;

function useHover() {
  const [hover, setHover] = useState(false);
  return { hover, handlers: { onMouseEnter: () => setHover(true), onMouseLeave: () => setHover(false) } };
}

export function PressDemo({ timing }: { timing: MotionTimingName }) {
  const [hover, setHover] = useState(false);
  const [pressed, setPressed] = useState(false);
  const t = MOTION_TIMINGS[timing];
  return (
    <button
      type="button"
      data-pressed={pressed || undefined}
      onMouseEnter={() => setHover(true)}
      onMouseLeave={() => {
        setHover(false);
        setPressed(false);
      }}
      onMouseDown={() => setPressed(true)}
      onMouseUp={() => setPressed(false)}
      style={{
        padding: "8px 14px",
        borderRadius: "var(--radius-sm)",
        border: "1px solid var(--border-strong)",
        color: "#fff",
        fontSize: 13,
        fontWeight: 500,
        background: pressed ? "var(--color-teal-10)" : hover ? "var(--color-teal-9)" : "var(--color-teal-8)",
        transform: pressed ? "scale(0.97)" : "none",
        transition: `background ${t}, transform ${t}`,
      }}
    >
      Press me
    </button>
  );
}

const MENU_ROW: CSSProperties = {
  minWidth: 160,
  padding: "6px 8px",
  borderRadius: "var(--radius-sm)",
  fontSize: 13,
  display: "flex",
  alignItems: "center",
  gap: 8,
};

export function MenuHoverDemo({ variant }: { variant: "A" | "B" | "C" }) {
  const { hover, handlers } = useHover();
  return (
    <div
      {...handlers}
      style={{
        ...MENU_ROW,
        background: hover ? "color-mix(in srgb, var(--text-pri) 6%, transparent)" : "transparent",
        color: variant === "A" || hover ? "var(--text-pri)" : "var(--text-sec)",
        transform: variant === "C" && hover ? "translateX(2px)" : "none",
        transition: `background ${instant}, color ${instant}, transform ${snap}`,
      }}
    >
      <Icon name="user" size="sm" />
      Profile
    </div>
  );
}

export function DestructiveHoverDemo({ variant }: { variant: "A" | "B" | "C" }) {
  const { hover, handlers } = useHover();
  const [pulse, setPulse] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  useEffect(() => () => clearTimeout(timer.current ?? undefined), []);
  const muted = variant !== "A";
  return (
    <div
      onMouseEnter={() => {
        handlers.onMouseEnter();
        if (variant !== "C") return;
        setPulse(true);
        clearTimeout(timer.current ?? undefined);
        timer.current = setTimeout(() => setPulse(false), PULSE_MS);
      }}
      onMouseLeave={handlers.onMouseLeave}
      style={{
        ...MENU_ROW,
        color: muted && !hover ? "color-mix(in srgb, var(--color-red-9) 70%, transparent)" : "var(--color-red-9)",
        background: muted && hover ? "color-mix(in srgb, var(--color-red-9) 9%, transparent)" : "transparent",
        transform: pulse ? "scale(1.02)" : "none",
        transition: `background ${instant}, color ${instant}, transform ${snap}`,
      }}
    >
      <Icon name="log-out" size="sm" />
      Log out
    </div>
  );
}

export function SidebarHoverDemo({ variant }: { variant: "A" | "B" | "C" }) {
  const { hover, handlers } = useHover();
  return (
    <div
      {...handlers}
      style={{
        width: 200,
        height: 32,
        padding: "0 8px",
        borderRadius: 8,
        display: "flex",
        alignItems: "center",
        gap: 8,
        fontSize: 14,
        background: hover ? "var(--bg-hover)" : "transparent",
        color: hover ? "var(--text-pri)" : "var(--text-sec)",
        transform: variant === "C" && hover ? "translateX(2px)" : "none",
        transition: `background ${instant}, color ${instant}, transform ${snap}`,
      }}
    >
      <span
        style={{
          width: 24,
          height: 24,
          display: "inline-flex",
          alignItems: "center",
          justifyContent: "center",
          transform: variant === "B" && hover ? "scale(1.08)" : "none",
          transition: `transform ${snap}`,
        }}
      >
        <Icon name="layout-dashboard" size="md" />
      </span>
      Project Overview
    </div>
  );
}

/** The card whose "More" button shows on hover; with `keepWhileOpen` it also stays while its menu is open. */
export function CardRevealDemo({ keepWhileOpen }: { keepWhileOpen: boolean }) {
  const { hover, handlers } = useHover();
  const [menuOpen, setMenuOpen] = useState(false);
  const visible = hover || (keepWhileOpen && menuOpen);
  return (
    <div
      {...handlers}
      style={{
        position: "relative",
        width: 220,
        height: 140,
        background: "var(--bg-elevated)",
        border: "1px solid var(--border-sub)",
        borderRadius: "var(--radius-md)",
        padding: 16,
      }}
    >
      <div style={{ fontSize: 13, fontWeight: 600 }}>Sample Project</div>
      <div style={{ fontSize: 11, color: "var(--text-sec)" }}>Hover the card, click the dots</div>
      <DropdownMenu open={menuOpen} onOpenChange={setMenuOpen} modal={false}>
        <DropdownMenuTrigger asChild>
          <button
            type="button"
            aria-label="More"
            data-active={menuOpen || undefined}
            style={{
              position: "absolute",
              top: 8,
              right: 8,
              width: 28,
              height: 28,
              display: "inline-flex",
              alignItems: "center",
              justifyContent: "center",
              borderRadius: "var(--radius-sm)",
              opacity: visible ? 1 : 0,
              transition: `opacity ${snap}`,
            }}
          >
            <Icon name="more-horizontal" size="md" />
          </button>
        </DropdownMenuTrigger>
        <DropdownMenuContent align="end" sideOffset={6}>
          <DropdownMenuItem>
            <Icon name="pencil" size="sm" /> Rename
          </DropdownMenuItem>
          <DropdownMenuItem>
            <Icon name="archive" size="sm" /> Archive
          </DropdownMenuItem>
          <DropdownMenuSeparator />
          <DropdownMenuItem destructive>
            <Icon name="trash" size="sm" /> Move to Trash
          </DropdownMenuItem>
        </DropdownMenuContent>
      </DropdownMenu>
    </div>
  );
}
