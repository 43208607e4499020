// A block's section header and body; a hidden block in the editor keeps only its header.
import type { ReactNode } from "react";

import { useBlockHidden } from "./blockHidden";

export function BlockSection({ header, children }: { header: ReactNode; children: ReactNode }) {
  const hidden = useBlockHidden();
  return (
    <section className="cs-section">
      {header}
      {hidden ? null : <div className="cs-block-body">{children}</div>}
    </section>
  );
}
