export { FilePicker, type FilePickerHandle, type FilePickerProps, type PickedFiles } from "./FilePicker";
