// The link back to the lab's index from a lab page's header.
import type { CSSProperties } from "react";
import { Link } from "react-router-dom";

import { labStyles } from "./labStyles";

export function BackLink({ label = "← Lab", style }: { label?: string; style?: CSSProperties }) {
  return (
    <Link to="/lab" style={{ ...labStyles.link, ...style }}>
      {label}
    </Link>
  );
}
