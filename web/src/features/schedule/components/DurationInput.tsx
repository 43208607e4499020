// The minutes field of every schedule and call-sheet duration: typed text ("1.5h", "2h 15", "45m")
// commits shortly after typing stops, arrows step it, and presets sit under it while it is focused.
import { useEffect, useLayoutEffect, useRef, useState, type KeyboardEvent } from "react";
import { createPortal } from "react-dom";

import { cn } from "@/lib/util/cn";
import { DURATION_PRESETS, parseMinutesInput, steppedMinutes } from "../model/minutesInput";

const TYPING_COMMIT_MS = 350;
const ARROW_COMMIT_MS = 200;
const PRESETS_CLOSE_MS = 150;

export interface DurationInputProps {
  value: number;
  onChange: (minutes: number) => void;
  compact?: boolean;
  inputWidthClassName?: string;
  presetsInPortal?: boolean;
}

export function DurationInput({
  value,
  onChange,
  compact = false,
  inputWidthClassName = "w-16",
  presetsInPortal = false,
}: DurationInputProps) {
  const [text, setText] = useState(String(value));
  const [focused, setFocused] = useState(false);
  const [presetsOpen, setPresetsOpen] = useState(false);
  const input = useRef<HTMLInputElement>(null);
  const commitTimer = useRef<ReturnType<typeof setTimeout>>(undefined);
  const closeTimer = useRef<ReturnType<typeof setTimeout>>(undefined);
  const [anchor, setAnchor] = useState<DOMRect | null>(null);

  useEffect(() => {
    if (!focused) setText(String(value));
  }, [focused, value]);
  useEffect(
    () => () => {
      clearTimeout(commitTimer.current);
      clearTimeout(closeTimer.current);
    },
    [],
  );

  const commit = (minutes: number | null) => {
    clearTimeout(commitTimer.current);
    if (minutes !== null && minutes !== value) onChange(minutes);
  };
  const commitLater = (minutes: number | null, delay: number) => {
    clearTimeout(commitTimer.current);
    commitTimer.current = setTimeout(() => commit(minutes), delay);
  };

  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === "ArrowUp" || event.key === "ArrowDown") {
      event.preventDefault();
      const next = steppedMinutes(parseMinutesInput(text) ?? value, event.key === "ArrowUp" ? 1 : -1, event.shiftKey);
      setText(String(next));
      commitLater(next, ARROW_COMMIT_MS);
    } else if (event.key === "Enter") {
      event.preventDefault();
      commit(parseMinutesInput(text));
      input.current?.blur();
    }
  };

  const choose = (minutes: number) => {
    setText(String(minutes));
    commit(minutes);
    input.current?.blur();
  };

  useLayoutEffect(() => {
    if (!presetsOpen || !presetsInPortal) return undefined;
    const place = () => setAnchor(input.current?.getBoundingClientRect() ?? null);
    place();
    window.addEventListener("scroll", place, true);
    window.addEventListener("resize", place);
    return () => {
      window.removeEventListener("scroll", place, true);
      window.removeEventListener("resize", place);
    };
  }, [presetsInPortal, presetsOpen]);

  const presets = presetsOpen ? (
    <div
      role="group"
      aria-label="Duration presets"
      className={cn(
        "z-50 flex gap-1 rounded-md border border-[var(--border)] bg-[var(--bg-elevated)] p-1 shadow-md",
        presetsInPortal ? "fixed" : "absolute right-0 top-full mt-1",
      )}
      style={presetsInPortal && anchor ? { top: anchor.bottom + 4, left: anchor.right, transform: "translateX(-100%)" } : undefined}
    >
      {DURATION_PRESETS.map((preset) => (
        <button
          key={preset.label}
          type="button"
          onMouseDown={(event) => event.preventDefault()}
          onClick={() => choose(preset.minutes)}
          aria-pressed={preset.minutes === value}
          className={cn(
            "rounded px-1.5 py-0.5 text-xs hover:bg-[var(--bg-hover)]",
            preset.minutes === value ? "bg-[var(--accent)] text-white" : "text-[var(--text-sec)]",
          )}
        >
          {preset.label}
        </button>
      ))}
    </div>
  ) : null;

  return (
    <span className="relative inline-flex items-center gap-1">
      <input
        ref={input}
        value={text}
        inputMode="decimal"
        aria-label="Duration in minutes"
        className={cn(
          "rounded border border-[var(--border)] bg-transparent text-center",
          compact ? "h-6 text-[length:var(--text-micro)]" : "h-8 text-sm",
          inputWidthClassName,
          !focused && value === 0 && "font-bold text-[var(--danger)]",
        )}
        onFocus={(event) => {
          event.currentTarget.select();
          clearTimeout(closeTimer.current);
          setFocused(true);
          setPresetsOpen(true);
        }}
        onBlur={() => {
          const parsed = parseMinutesInput(text);
          commit(parsed);
          setText(String(parsed ?? value));
          setFocused(false);
          closeTimer.current = setTimeout(() => setPresetsOpen(false), PRESETS_CLOSE_MS);
        }}
        onChange={(event) => {
          setText(event.target.value);
          const parsed = parseMinutesInput(event.target.value);
          if (parsed !== null) commitLater(parsed, TYPING_COMMIT_MS);
          else clearTimeout(commitTimer.current);
        }}
        onKeyDown={onKeyDown}
      />
      <span className="text-xs text-[var(--text-ter)]">min</span>
      {presetsInPortal && presets ? createPortal(presets, document.body) : presets}
    </span>
  );
}
