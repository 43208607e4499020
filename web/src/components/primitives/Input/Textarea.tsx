import { forwardRef, type TextareaHTMLAttributes } from "react";
import { FieldFrame } from "./FieldFrame";
import { fieldBorderColor, fieldFill, fieldShadow, type FieldFrameProps } from "./fieldStyles";
import { useFieldId } from "./useFieldId";
import { useHoverFocus } from "./useHoverFocus";

export interface TextareaProps extends FieldFrameProps, Omit<TextareaHTMLAttributes<HTMLTextAreaElement>, "id" | "disabled"> {}

export const Textarea = forwardRef<HTMLTextAreaElement, TextareaProps>(function Textarea(
  {
    label,
    helperText,
    state = "default",
    reserveHelper,
    containerStyle,
    disabled,
    id,
    rows = 4,
    style,
    onFocus,
    onBlur,
    onMouseEnter,
    onMouseLeave,
    ...rest
  },
  ref,
) {
  const fieldId = useFieldId("textarea", id);
  const { focused, hovered, focusBind, hoverBind } = useHoverFocus({ onFocus, onBlur }, disabled, { onMouseEnter, onMouseLeave });
  return (
    <FieldFrame
      fieldId={fieldId}
      label={label}
      helperText={helperText}
      state={state}
      reserveHelper={reserveHelper}
      containerStyle={containerStyle}
    >
      <textarea
        ref={ref}
        id={fieldId}
        rows={rows}
        disabled={disabled}
        aria-invalid={state === "error" || undefined}
        {...rest}
        {...focusBind}
        {...hoverBind}
        style={{
          resize: "vertical",
          minHeight: 64,
          padding: "8px 10px",
          background: fieldFill(disabled),
          border: `1px solid ${fieldBorderColor(state)}`,
          borderRadius: "var(--radius-md)",
          color: "var(--text-pri)",
          font: "inherit",
          fontSize: 14,
          letterSpacing: "0.007em",
          lineHeight: 1.4,
          outline: "none",
          boxShadow: fieldShadow(state, focused, hovered),
          transition: "box-shadow 120ms ease-out",
          opacity: disabled ? 0.6 : 1,
          cursor: disabled ? "not-allowed" : undefined,
          ...style,
        }}
      />
    </FieldFrame>
  );
});
