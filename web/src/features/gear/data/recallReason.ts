// The reason part of a recall failure's toast.
import { writeErrorCopy } from "@/lib/backend/writeErrorCopy";

export const recallReason = (error: unknown) => writeErrorCopy(error, "Please try again.");
