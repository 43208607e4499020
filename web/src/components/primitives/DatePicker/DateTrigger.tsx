import { forwardRef, type ButtonHTMLAttributes } from "react";
import { Icon } from "../../icons/Icon";
import { FieldBox } from "../Input/FieldBox";
import type { FieldState } from "../Input/fieldStyles";

export interface DateTriggerProps extends ButtonHTMLAttributes<HTMLButtonElement> {
  text: string;
  hasValue: boolean;
  open: boolean;
  state: FieldState;
}

/** The field-looking button that opens a date panel. */
export const DateTrigger = forwardRef<HTMLButtonElement, DateTriggerProps>(function DateTrigger(
  { text, hasValue, open, state, disabled, ...rest },
  ref,
) {
  return (
    <FieldBox asChild state={state} disabled={disabled} focused={open}>
      <button
        ref={ref}
        type="button"
        aria-haspopup="dialog"
        aria-expanded={open}
        disabled={disabled}
        {...rest}
        onMouseDown={(event) => event.preventDefault()}
        style={{
          display: "flex",
          alignItems: "center",
          gap: 8,
          width: "100%",
          height: 32,
          padding: "0 10px 0 8px",
          font: "inherit",
          fontSize: 14,
          letterSpacing: "0.007em",
          textAlign: "left",
          color: hasValue ? "var(--text-pri)" : "var(--text-ter)",
          cursor: disabled ? "not-allowed" : "pointer",
          outline: "none",
        }}
      >
        <span aria-hidden style={{ display: "inline-flex", color: "var(--text-ter)" }}>
          <Icon name="calendar" size="sm" />
        </span>
        <span style={{ flex: 1, minWidth: 0, overflow: "hidden", textOverflow: "ellipsis", whiteSpace: "nowrap" }}>{text}</span>
        <span aria-hidden style={{ display: "inline-flex", color: "var(--text-ter)" }}>
          <Icon name="chevron-down" size="sm" />
        </span>
      </button>
    </FieldBox>
  );
});
