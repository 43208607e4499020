import * as Popover from "radix-ui/popover";
import { useRef, useState } from "react";
import { FieldFrame } from "../Input/FieldFrame";
import type { FieldFrameProps } from "../Input/fieldStyles";
import { useFieldId } from "../Input/useFieldId";
import { OVERLAY_LAYERS } from "../overlay/layers";
import { OverlayPortal } from "../overlay/OverlayPortal";
import { AnimatedNumber } from "./AnimatedNumber";
import { StepperControl, type StepperSize } from "./StepperControl";
import { clampValue } from "./stepperValue";

export interface NumberStepperProps extends FieldFrameProps {
  value: number;
  onChange: (value: number) => void;
  min?: number;
  max?: number;
  step?: number;
  size?: StepperSize;
  /** Inside table cells: a compact value button that opens the stepper in a popover. */
  cell?: boolean;
  ariaLabel?: string;
}

export function NumberStepper({
  value,
  onChange,
  min = -Infinity,
  max = Infinity,
  step = 1,
  size = "md",
  cell = false,
  ariaLabel,
  label,
  helperText,
  state = "default",
  reserveHelper,
  containerStyle,
  disabled = false,
  id,
}: NumberStepperProps) {
  const fieldId = useFieldId("stepper", id);
  const report = (next: number) => onChange(clampValue(next, min, max));
  if (cell) {
    return (
      <CellStepper
        value={value}
        onChange={report}
        min={min}
        max={max}
        step={step}
        size={size}
        disabled={disabled}
        ariaLabel={ariaLabel ?? `Edit ${label ?? "value"}`}
      />
    );
  }
  return (
    <FieldFrame
      fieldId={fieldId}
      label={label}
      helperText={helperText}
      state={state}
      reserveHelper={reserveHelper}
      containerStyle={containerStyle}
      alertIconForEveryState
    >
      <StepperControl
        value={value}
        onChange={report}
        min={min}
        max={max}
        step={step}
        size={size}
        state={state}
        disabled={disabled}
        inputId={fieldId}
      />
    </FieldFrame>
  );
}

interface CellStepperProps {
  value: number;
  onChange: (value: number) => void;
  min: number;
  max: number;
  step: number;
  size: StepperSize;
  disabled: boolean;
  ariaLabel: string;
}

const CELL_HEIGHT: Readonly<Record<StepperSize, number>> = { sm: 28, md: 32, lg: 40 };

function CellStepper({ value, onChange, min, max, step, size, disabled, ariaLabel }: CellStepperProps) {
  const [open, setOpen] = useState(false);
  const [hovered, setHovered] = useState(false);
  const valueAtOpen = useRef(value);
  const inputRef = useRef<HTMLInputElement>(null);

  const changeOpen = (next: boolean) => {
    if (next) valueAtOpen.current = value;
    setOpen(next);
  };

  return (
    <Popover.Root open={open} onOpenChange={changeOpen}>
      <Popover.Trigger asChild disabled={disabled}>
        <button
          type="button"
          aria-label={ariaLabel}
          onMouseEnter={() => setHovered(true)}
          onMouseLeave={() => setHovered(false)}
          style={{
            width: "100%",
            height: CELL_HEIGHT[size],
            padding: "0 4px",
            border: "none",
            borderRadius: "var(--radius-sm)",
            background: hovered && !disabled ? "var(--bg-hover)" : "transparent",
            color: "var(--text-pri)",
            fontSize: 13,
            letterSpacing: "0.011em",
            fontVariantNumeric: "tabular-nums",
            cursor: disabled ? "not-allowed" : "pointer",
          }}
        >
          <AnimatedNumber value={value} />
        </button>
      </Popover.Trigger>
      {/* At the classic level inside table cells; raised above any overlay the table sits in. */}
      <OverlayPortal kind="floating" level={OVERLAY_LAYERS.classic} portal={Popover.Portal}>
        {(layer) => (
          <Popover.Content
            sideOffset={4}
            onOpenAutoFocus={(event) => {
              event.preventDefault();
              inputRef.current?.focus();
            }}
            onEscapeKeyDown={() => {
              if (value !== valueAtOpen.current) onChange(valueAtOpen.current);
            }}
            style={{
              zIndex: layer.zIndex,
              background: "var(--bg-elevated)",
              border: "1px solid var(--border-sub)",
              borderRadius: "var(--radius-lg)",
              padding: 8,
              boxShadow: "var(--shadow-elevated)",
            }}
          >
            <StepperControl
              value={value}
              onChange={onChange}
              min={min}
              max={max}
              step={step}
              size="md"
              state="default"
              disabled={disabled}
              inputRef={inputRef}
              onInputKeyDown={(event) => {
                if (event.key === "Enter") {
                  event.preventDefault();
                  setOpen(false);
                }
              }}
            />
            <Popover.Arrow width={10} height={5} style={{ fill: "var(--border-elevated)" }} />
          </Popover.Content>
        )}
      </OverlayPortal>
    </Popover.Root>
  );
}
