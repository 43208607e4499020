import { forwardRef, type SelectHTMLAttributes } from "react";
import { Icon } from "../../icons/Icon";
import { FieldFrame } from "./FieldFrame";
import { fieldBorderColor, fieldFill, fieldShadow, type FieldFrameProps } from "./fieldStyles";
import { useFieldId } from "./useFieldId";
import { useHoverFocus } from "./useHoverFocus";

export interface SelectFieldProps extends FieldFrameProps, Omit<SelectHTMLAttributes<HTMLSelectElement>, "id" | "disabled"> {}

/** A native select in the field look, for short fixed lists. */
export const SelectField = forwardRef<HTMLSelectElement, SelectFieldProps>(function SelectField(
  { label, helperText, state = "default", reserveHelper, containerStyle, disabled, id, children, style, onFocus, onBlur, ...rest },
  ref,
) {
  const fieldId = useFieldId("select", id);
  const { focused, hovered, focusBind, hoverBind } = useHoverFocus<HTMLSelectElement, HTMLDivElement>({ onFocus, onBlur }, disabled);
  return (
    <FieldFrame
      fieldId={fieldId}
      label={label}
      helperText={helperText}
      state={state}
      reserveHelper={reserveHelper}
      containerStyle={containerStyle}
    >
      <div
        {...hoverBind}
        style={{
          position: "relative",
          display: "flex",
          alignItems: "center",
          height: 32,
          background: fieldFill(disabled),
          border: `1px solid ${fieldBorderColor(state)}`,
          borderRadius: "var(--radius-md)",
          boxShadow: fieldShadow(state, focused, hovered),
          transition: "box-shadow 120ms ease-out",
          opacity: disabled ? 0.6 : 1,
        }}
      >
        <select
          ref={ref}
          id={fieldId}
          disabled={disabled}
          aria-invalid={state === "error" || undefined}
          {...rest}
          {...focusBind}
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
      </div>
    </FieldFrame>
  );
});
