export { CustomColorPicker, type CustomColorPickerProps } from "./CustomColorPicker";
export { COLOR_PRESETS, hexToHsv, hsvToHex, parseHex, pickerPosition, type AnchorRect, type Hsv } from "./colorModel";
