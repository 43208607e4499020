// Mounted once, last inside the providers: it navigates and opens the new-project wizard.
import { useNativeMenuActions } from "./useNativeMenuActions";

export function NativeMenuActions() {
  useNativeMenuActions();
  return null;
}
