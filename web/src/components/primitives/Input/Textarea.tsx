import { forwardRef, type TextareaHTMLAttributes } from "react";
import { FieldBox } from "./FieldBox";
import { FieldFrame } from "./FieldFrame";
import type { FieldFrameProps } from "./fieldStyles";
import { useFieldId } from "./useFieldId";

export interface TextareaProps extends FieldFrameProps, Omit<TextareaHTMLAttributes<HTMLTextAreaElement>, "id" | "disabled"> {}

export const Textarea = forwardRef<HTMLTextAreaElement, TextareaProps>(function Textarea(
  { label, helperText, state = "default", reserveHelper, containerStyle, disabled, id, rows = 4, style, ...rest },
  ref,
) {
  const fieldId = useFieldId("textarea", id);
  return (
    <FieldFrame
      fieldId={fieldId}
      label={label}
      helperText={helperText}
      state={state}
      reserveHelper={reserveHelper}
      containerStyle={containerStyle}
    >
      <FieldBox asChild state={state} disabled={disabled}>
        <textarea
          ref={ref}
          id={fieldId}
          rows={rows}
          disabled={disabled}
          aria-invalid={state === "error" || undefined}
          {...rest}
          style={{
            resize: "vertical",
            minHeight: 64,
            padding: "8px 10px",
            color: "var(--text-pri)",
            font: "inherit",
            fontSize: 14,
            letterSpacing: "0.007em",
            lineHeight: 1.4,
            outline: "none",
            cursor: disabled ? "not-allowed" : undefined,
            ...style,
          }}
        />
      </FieldBox>
    </FieldFrame>
  );
});
