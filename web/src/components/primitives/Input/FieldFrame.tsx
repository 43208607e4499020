import type { CSSProperties, ReactNode } from "react";
import { Icon } from "../../icons/Icon";
import { fieldHelperColor, type FieldState } from "./fieldStyles";

const LABEL_STYLE: CSSProperties = {
  fontSize: 12,
  letterSpacing: "0.016em",
  fontWeight: 500,
  color: "var(--text-sec)",
  lineHeight: 1.3,
};

export interface FieldFrameOwnProps {
  fieldId: string;
  label?: string;
  helperText?: string;
  state?: FieldState;
  reserveHelper?: boolean;
  containerStyle?: CSSProperties;
  /** Pickers and steppers mark every non-default state with the alert triangle. */
  alertIconForEveryState?: boolean;
  children: ReactNode;
}

function helperIcon(state: FieldState, alertForEvery: boolean) {
  if (state === "default") return null;
  if (state === "success" && !alertForEvery) return "check";
  return "triangle-alert";
}

/** The column that holds a field: label, control and helper row. */
export function FieldFrame({
  fieldId,
  label,
  helperText,
  state = "default",
  reserveHelper = false,
  containerStyle,
  alertIconForEveryState = false,
  children,
}: FieldFrameOwnProps) {
  const icon = helperText ? helperIcon(state, alertIconForEveryState) : null;
  return (
    <div style={{ display: "flex", flexDirection: "column", gap: 4, ...containerStyle }}>
      {label ? (
        <label htmlFor={fieldId} style={LABEL_STYLE}>
          {label}
        </label>
      ) : null}
      {children}
      {helperText || reserveHelper ? (
        <div
          role={state === "error" ? "alert" : undefined}
          style={{
            minHeight: 16,
            fontSize: 12,
            letterSpacing: "0.016em",
            lineHeight: 1.3,
            color: fieldHelperColor(state),
            display: "inline-flex",
            alignItems: "center",
            gap: 4,
          }}
        >
          {icon ? <Icon name={icon} size="xs" /> : null}
          {helperText}
        </div>
      ) : null}
    </div>
  );
}
