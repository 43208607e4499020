import type { KeyboardEvent, Ref } from "react";
import { FieldBox } from "../Input/FieldBox";
import type { FieldState } from "../Input/fieldStyles";
import { PLAIN_NUMBER_INPUT } from "../Input/numberInputStyle";
import { StepButton } from "../Input/StepButton";
import { AnimatedNumber } from "./AnimatedNumber";
import { stepValue } from "./stepperValue";
import { useTypedNumber } from "./useTypedNumber";

export type StepperSize = "sm" | "md" | "lg";

const SIDE: Readonly<Record<StepperSize, number>> = { sm: 28, md: 32, lg: 40 };
const FONT: Readonly<Record<StepperSize, number>> = { sm: 12, md: 14, lg: 15 };

export interface StepperControlProps {
  value: number;
  onChange: (value: number) => void;
  min: number;
  max: number;
  step: number;
  size: StepperSize;
  state: FieldState;
  disabled: boolean;
  inputId?: string;
  inputRef?: Ref<HTMLInputElement>;
  onInputKeyDown?: (event: KeyboardEvent<HTMLInputElement>) => void;
}

/** The stepper box: minus, the animated value under an invisible number input, plus. */
export function StepperControl({
  value,
  onChange,
  min,
  max,
  step,
  size,
  state,
  disabled,
  inputId,
  inputRef,
  onInputKeyDown,
}: StepperControlProps) {
  const side = SIDE[size];
  const { text, onInputChange, onInputBlur } = useTypedNumber(value, min, max, onChange);
  const stepBy = (direction: 1 | -1) => {
    const next = stepValue(value, direction, step, min, max);
    if (next !== value) onChange(next);
  };
  const atMin = value <= min;
  const atMax = value >= max;
  const buttonStyle = (rounded: "left" | "right", unusable: boolean) => ({
    width: side,
    height: side,
    opacity: unusable ? 0.4 : 1,
    color: disabled ? "var(--text-disabled)" : "var(--text-sec)",
    borderRadius: rounded === "left" ? "var(--radius-md) 0 0 var(--radius-md)" : "0 var(--radius-md) var(--radius-md) 0",
  });
  return (
    <FieldBox
      state={state}
      disabled={disabled}
      dimWhenDisabled={false}
      style={{ display: "flex", alignItems: "center", width: side * 3 + 8, height: side, boxSizing: "content-box" }}
    >
      <StepButton
        direction="decrement"
        disabled={disabled || atMin}
        onStep={() => stepBy(-1)}
        style={buttonStyle("left", disabled || atMin)}
      />
      <div
        style={{
          position: "relative",
          flex: 1,
          height: "100%",
          display: "flex",
          alignItems: "center",
          justifyContent: "center",
          fontSize: FONT[size],
          color: disabled ? "var(--text-disabled)" : "var(--text-pri)",
        }}
      >
        <AnimatedNumber value={value} />
        <input
          ref={inputRef}
          id={inputId}
          type="number"
          aria-label="Value"
          disabled={disabled}
          min={Number.isFinite(min) ? min : undefined}
          max={Number.isFinite(max) ? max : undefined}
          step={step}
          value={text}
          onChange={onInputChange}
          onBlur={onInputBlur}
          onKeyDown={(event) => {
            if (event.key === "ArrowUp" || event.key === "ArrowDown") {
              event.preventDefault();
              stepBy(event.key === "ArrowUp" ? 1 : -1);
            }
            onInputKeyDown?.(event);
          }}
          style={{
            ...PLAIN_NUMBER_INPUT,
            position: "absolute",
            inset: 0,
            width: "100%",
            height: "100%",
            opacity: 0,
            cursor: disabled ? "not-allowed" : "text",
          }}
        />
      </div>
      <StepButton
        direction="increment"
        disabled={disabled || atMax}
        onStep={() => stepBy(1)}
        style={buttonStyle("right", disabled || atMax)}
      />
    </FieldBox>
  );
}
