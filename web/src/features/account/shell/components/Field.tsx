// Labelled boxes of the frame's forms: `Field` around any control, `AuthField` around an input.
import { useId, type ChangeEvent, type CSSProperties, type HTMLInputAutoCompleteAttribute, type ReactNode } from "react";

import "./onboardingStyles";
import { ONBOARDING_FIELD_CLASS } from "./onboardingStyles";
import { ONBOARDING_ERROR_COLOR, onb } from "../model/onboardingTheme";

const LABEL_STYLE = {
  fontSize: 11,
  fontWeight: 600,
  textTransform: "uppercase",
  letterSpacing: "0.06em",
  color: onb("muted"),
} as const;

const BOX_STYLE = {
  display: "flex",
  alignItems: "center",
  gap: 8,
  height: 40,
  padding: "0 12px",
  borderRadius: 8,
  background: onb("field"),
  boxSizing: "border-box",
} as const;

export function FieldError({ id, children }: { id?: string; children: ReactNode }) {
  return (
    <p id={id} role="alert" style={{ margin: 0, fontSize: 13, color: ONBOARDING_ERROR_COLOR }}>
      {children}
    </p>
  );
}

export function Field({
  label,
  htmlFor,
  error,
  children,
}: {
  label: string;
  htmlFor?: string;
  error?: string | null;
  children: ReactNode;
}) {
  return (
    <div style={{ display: "flex", flexDirection: "column", gap: 6 }}>
      <label htmlFor={htmlFor} style={LABEL_STYLE}>
        {label}
      </label>
      <div className={ONBOARDING_FIELD_CLASS} style={BOX_STYLE}>
        {children}
      </div>
      {error ? <FieldError>{error}</FieldError> : null}
    </div>
  );
}

type AuthFieldProps = {
  label: string;
  name: string;
  type?: string;
  value: string;
  onChange: (value: string) => void;
  autoComplete?: HTMLInputAutoCompleteAttribute;
  letterSpacing?: string;
  trailing?: ReactNode;
  disabled?: boolean;
  id?: string;
  autoFocus?: boolean;
};

// The bare input inside a field's frame; the frame draws the box.
export const FIELD_INPUT_STYLE: CSSProperties = {
  flex: 1,
  minWidth: 0,
  height: "100%",
  border: "none",
  outline: "none",
  background: "transparent",
  color: onb("value"),
  fontSize: 14,
  fontFamily: "inherit",
};

export function AuthField({
  label,
  name,
  type = "text",
  value,
  onChange,
  autoComplete,
  letterSpacing,
  trailing,
  disabled,
  id,
  autoFocus,
}: AuthFieldProps) {
  const generated = useId();
  const inputId = id ?? generated;
  return (
    <Field label={label} htmlFor={inputId}>
      <input
        id={inputId}
        name={name}
        type={type}
        value={value}
        disabled={disabled}
        autoFocus={autoFocus}
        autoComplete={autoComplete}
        onChange={(event: ChangeEvent<HTMLInputElement>) => onChange(event.target.value)}
        style={{ ...FIELD_INPUT_STYLE, letterSpacing }}
      />
      {trailing}
    </Field>
  );
}
