// `@/` names web/src: an import from another part of the page says where its module lives
// instead of climbing folders.
import { fileURLToPath } from "node:url";

export const sourceAlias = { "@": fileURLToPath(new URL("../src", import.meta.url)) };
