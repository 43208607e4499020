import { forwardRef, type CSSProperties, type InputHTMLAttributes, type ReactNode } from "react";
import { Icon } from "../../icons/Icon";
import { FieldBox } from "./FieldBox";
import { FieldFrame } from "./FieldFrame";
import type { FieldFrameProps } from "./fieldStyles";
import { useFieldId } from "./useFieldId";

export interface InputProps extends FieldFrameProps, Omit<InputHTMLAttributes<HTMLInputElement>, "id" | "disabled"> {
  leadingIcon?: ReactNode;
  trailingIcon?: ReactNode;
  search?: boolean;
  controlHeight?: number;
}

const ICON_SLOT: CSSProperties = {
  position: "absolute",
  top: "50%",
  transform: "translateY(-50%)",
  display: "inline-flex",
  color: "var(--text-ter)",
  pointerEvents: "none",
};

export const Input = forwardRef<HTMLInputElement, InputProps>(function Input(
  {
    label,
    helperText,
    state = "default",
    reserveHelper,
    containerStyle,
    disabled,
    id,
    leadingIcon,
    trailingIcon,
    search = false,
    controlHeight = 32,
    type,
    style,
    ...rest
  },
  ref,
) {
  const fieldId = useFieldId("input", id);
  const leading = leadingIcon ?? (search ? <Icon name="search" size="sm" /> : null);
  return (
    <FieldFrame
      fieldId={fieldId}
      label={label}
      helperText={helperText}
      state={state}
      reserveHelper={reserveHelper}
      containerStyle={containerStyle}
    >
      <FieldBox
        state={state}
        disabled={disabled}
        style={{
          position: "relative",
          display: "flex",
          alignItems: "center",
          height: controlHeight,
          paddingLeft: leading ? 30 : 10,
          paddingRight: trailingIcon ? 30 : 10,
          cursor: disabled ? "not-allowed" : "text",
        }}
      >
        {leading ? <span style={{ ...ICON_SLOT, left: 8 }}>{leading}</span> : null}
        <input
          ref={ref}
          id={fieldId}
          type={type ?? (search ? "search" : "text")}
          disabled={disabled}
          aria-invalid={state === "error" || undefined}
          {...rest}
          style={{
            flex: 1,
            minWidth: 0,
            width: "100%",
            border: "none",
            outline: "none",
            background: "transparent",
            color: "var(--text-pri)",
            font: "inherit",
            fontSize: 14,
            letterSpacing: "0.007em",
            lineHeight: 1.2,
            padding: 0,
            cursor: disabled ? "not-allowed" : undefined,
            ...style,
          }}
        />
        {trailingIcon ? <span style={{ ...ICON_SLOT, right: 8 }}>{trailingIcon}</span> : null}
      </FieldBox>
    </FieldFrame>
  );
});
