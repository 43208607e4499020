export { NumberStepper, type NumberStepperProps } from "./NumberStepper";
export type { StepperSize } from "./StepperControl";
