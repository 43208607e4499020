// The invitation a share guest sees in the top bar's centre: sign up, with a slow shine over it.
import { Link } from "react-router-dom";

import { installStyleOnce } from "@/lib/appearance/installStyleOnce";

installStyleOnce(
  "guest-shine",
  `@keyframes guest-shine { from { background-position: 200% 0; } to { background-position: -200% 0; } }
.guest-sign-up-pill { animation: guest-shine 3s linear infinite; }
@media (prefers-reduced-motion: reduce) { .guest-sign-up-pill { animation: none; } }`,
);

export function GuestSignUpPill() {
  return (
    <Link
      to="/signin"
      className="guest-sign-up-pill inline-flex items-center"
      style={{
        height: 28,
        padding: "0 12px",
        borderRadius: 999,
        fontSize: 13,
        fontWeight: 500,
        color: "var(--text-pri)",
        border: "1px solid var(--border-sub)",
        backgroundImage: "linear-gradient(110deg, transparent 35%, var(--bg-hover) 50%, transparent 65%)",
        backgroundSize: "200% 100%",
      }}
    >
      ✨ Sign up to Reelmark. It's free
    </Link>
  );
}
