import { stepValue } from "../NumberStepper/stepperValue";
import { useTypedNumber } from "../NumberStepper/useTypedNumber";
import { FieldBox } from "./FieldBox";
import { FieldFrame } from "./FieldFrame";
import type { FieldFrameProps } from "./fieldStyles";
import { PLAIN_NUMBER_INPUT } from "./numberInputStyle";
import { StepButton } from "./StepButton";
import { useFieldId } from "./useFieldId";

export interface FieldStepperProps extends FieldFrameProps {
  value: number;
  onChange: (value: number) => void;
  min?: number;
  max?: number;
  step?: number;
  ariaLabel?: string;
}

/** A labelled number field with minus and plus buttons. */
export function FieldStepper({
  value,
  onChange,
  min = -Infinity,
  max = Infinity,
  step = 1,
  ariaLabel,
  label,
  helperText,
  state = "default",
  reserveHelper,
  containerStyle,
  disabled = false,
  id,
}: FieldStepperProps) {
  const fieldId = useFieldId("stepper", id);
  const { text, onInputChange, onInputBlur } = useTypedNumber(value, min, max, onChange);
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
        hoverLine={false}
        style={{ display: "flex", alignItems: "center", width: 112, height: 32, overflow: "hidden" }}
      >
        <StepButton
          direction="decrement"
          disabled={disabled || value <= min}
          onStep={() => onChange(stepValue(value, -1, step, min, max))}
          style={{ width: 30, height: 30 }}
        />
        <input
          id={fieldId}
          type="number"
          aria-label={ariaLabel ?? "Value"}
          disabled={disabled}
          min={Number.isFinite(min) ? min : undefined}
          max={Number.isFinite(max) ? max : undefined}
          step={step}
          value={text}
          onChange={onInputChange}
          onBlur={onInputBlur}
          style={{ ...PLAIN_NUMBER_INPUT, flex: 1, width: "100%", height: "100%" }}
        />
        <StepButton
          direction="increment"
          disabled={disabled || value >= max}
          onStep={() => onChange(stepValue(value, 1, step, min, max))}
          style={{ width: 30, height: 30 }}
        />
      </FieldBox>
    </FieldFrame>
  );
}
