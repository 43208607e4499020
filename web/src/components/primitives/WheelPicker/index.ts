export { WheelPicker, WheelPickerWrapper, type WheelPickerOption } from "./WheelPicker";
