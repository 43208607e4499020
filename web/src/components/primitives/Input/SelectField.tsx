import { forwardRef, type SelectHTMLAttributes } from "react";
import { Icon } from "../../icons/Icon";
import { FieldBox } from "./FieldBox";
import { FieldFrame } from "./FieldFrame";
import type { FieldFrameProps } from "./fieldStyles";
import { useFieldId } from "./useFieldId";

export interface SelectFieldProps extends FieldFrameProps, Omit<SelectHTMLAttributes<HTMLSelectElement>, "id" | "disabled"> {}

/** A native select in the field look, for short fixed lists. */
export const SelectField = forwardRef<HTMLSelectElement, SelectFieldProps>(function SelectField(
  { label, helperText, state = "default", reserveHelper, containerStyle, disabled, id, children, style, ...rest },
  ref,
) {
  const fieldId = useFieldId("select", id);
  return (
    <FieldFrame
      fieldId={fieldId}
      label={label}
      helperText={helperText}
      state={state}
      reserveHelper={reserveHelper}
      containerStyle={containerStyle}
    >
      <FieldBox state={state} disabled={disabled} style={{ position: "relative", display: "flex", alignItems: "center", height: 32 }}>
        <select
          ref={ref}
          id={fieldId}
          disabled={disabled}
          aria-invalid={state === "error" || undefined}
          {...rest}
          style={{
            appearance: "none",
            width: "100%",
            height: "100%",
            paddingLeft: 10,
            paddingRight: 28,
            border: "none",
            outline: "none",
            background: "transparent",
            color: "var(--text-pri)",
            font: "inherit",
            fontSize: 14,
            letterSpacing: "0.007em",
            cursor: disabled ? "not-allowed" : "pointer",
            ...style,
          }}
        >
          {children}
        </select>
        <span
          aria-hidden
          style={{ position: "absolute", right: 8, display: "inline-flex", color: "var(--text-ter)", pointerEvents: "none" }}
        >
          <Icon name="chevron-down" size="sm" />
        </span>
      </FieldBox>
    </FieldFrame>
  );
});
