export { QuickCapture, QUICK_CAPTURE_SPRING, SUCCESS_FLASH_MS, type QuickCaptureProps } from "./QuickCapture";
