// A pill-shaped chip in one of the shared tones; optionally clickable and removable.
import type { CSSProperties, KeyboardEvent, MouseEvent, ReactNode } from "react";

import { cn } from "@/lib/util/cn";
import { letterSpacingFor } from "@/styles/typography";
import { Icon } from "../../icons/Icon";
import { toneColours, type Tone } from "../tonePalette";

export interface ChipProps {
  size?: "md" | "sm";
  tone?: Tone;
  palette?: Tone;
  dot?: boolean;
  icon?: ReactNode;
  onClose?: () => void;
  onClick?: () => void;
  disabled?: boolean;
  "aria-label"?: string;
  className?: string;
  style?: CSSProperties;
  children?: ReactNode;
}

const REMOVE_LABEL = "Remove";

export function Chip({
  size = "md",
  tone,
  palette,
  dot,
  icon,
  onClose,
  onClick,
  disabled = false,
  className,
  style,
  children,
  ...rest
}: ChipProps) {
  const colours = toneColours(palette, tone);
  const small = size === "sm";
  const fontSize = small ? 11 : 12;
  const clickable = onClick !== undefined;
  const activate = () => {
    if (!disabled) onClick?.();
  };
  const onKeyDown = (event: KeyboardEvent<HTMLSpanElement>) => {
    if (!clickable || (event.key !== "Enter" && event.key !== " ")) return;
    event.preventDefault();
    activate();
  };
  const remove = (event: MouseEvent<HTMLButtonElement>) => {
    event.stopPropagation();
    onClose?.();
  };
  return (
    <span
      role={clickable ? "button" : undefined}
      tabIndex={clickable && !disabled ? 0 : undefined}
      aria-disabled={clickable && disabled ? true : undefined}
      aria-label={rest["aria-label"]}
      onClick={clickable ? activate : undefined}
      onKeyDown={clickable ? onKeyDown : undefined}
      className={cn("inline-flex select-none items-center gap-1.5 whitespace-nowrap rounded-full border font-medium", className)}
      style={{
        height: small ? 24 : 28,
        padding: "0 10px",
        background: colours.fill,
        color: colours.text,
        borderColor: colours.border,
        fontSize,
        letterSpacing: letterSpacingFor(fontSize),
        transition: "background-color 80ms linear, color 80ms linear",
        cursor: disabled ? "not-allowed" : clickable ? "pointer" : undefined,
        opacity: disabled ? 0.5 : undefined,
        ...style,
      }}
    >
      {dot && <span aria-hidden className="shrink-0 rounded-full" style={{ width: 6, height: 6, background: colours.dot }} />}
      {icon && (
        <span aria-hidden className="inline-flex shrink-0 items-center justify-center" style={{ width: 12, height: 12 }}>
          {icon}
        </span>
      )}
      <span className="whitespace-nowrap">{children}</span>
      {onClose && (
        <button
          type="button"
          aria-label={REMOVE_LABEL}
          disabled={disabled}
          onClick={remove}
          onKeyDown={(event) => event.stopPropagation()}
          className="inline-flex shrink-0 items-center justify-center rounded-full"
          style={{
            width: 14,
            height: 14,
            color: "currentColor",
            opacity: 0.7,
            background: "transparent",
            cursor: disabled ? "not-allowed" : "pointer",
          }}
        >
          <Icon name="x" size="xs" />
        </button>
      )}
    </span>
  );
}
