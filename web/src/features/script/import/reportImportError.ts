// The one way an import failure reaches the user: a logged cause and one error toast whose
// "Copy details" action puts the support text on the clipboard.
import { toast } from "sonner";

import { copyText } from "@/lib/util/clipboard";
import type { ScriptImportError } from "../model/scriptImportError";
import { importErrorDetails, toImportError } from "./importErrors";

export const COPY_DETAILS_LABEL = "Copy details";
export const DETAILS_COPIED = "Error details copied";
const ERROR_TOAST_MS = 9_000;
const COPIED_TOAST_MS = 2_000;

export function reportImportError(
  error: unknown,
  { toastId, fileName }: { toastId?: string | number; fileName?: string } = {},
): ScriptImportError {
  const failure = toImportError(error);
  console.error("[script-import]", failure.code, failure.cause ?? failure);
  const details = importErrorDetails(failure, { fileName });
  toast.error(failure.userMessage, {
    ...(toastId === undefined ? {} : { id: toastId }),
    description: failure.hint,
    duration: ERROR_TOAST_MS,
    action: {
      label: COPY_DETAILS_LABEL,
      onClick: () => {
        void copyText(details).then((copied) => {
          if (copied) toast.success(DETAILS_COPIED, { duration: COPIED_TOAST_MS });
        });
      },
    },
  });
  return failure;
}
