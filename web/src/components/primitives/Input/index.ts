export { FieldBox, fieldBoxStyle, type FieldBoxLook, type FieldBoxProps } from "./FieldBox";
export { FieldFrame, type FieldFrameOwnProps } from "./FieldFrame";
export { FieldStepper, type FieldStepperProps } from "./FieldStepper";
export { type FieldFrameProps, type FieldState } from "./fieldStyles";
export { Input, type InputProps } from "./Input";
export { Label } from "./Label";
export { SelectField, type SelectFieldProps } from "./SelectField";
export { Textarea, type TextareaProps } from "./Textarea";
