// The layouts page's demos without the shell: a public share page and a sign-in page.
import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { Input } from "@/components/primitives/Input";
import { NoShellLayout } from "@/components/primitives/layouts/NoShellLayout";
import { ShotTable } from "./ShotTable";

function BrandSquare({ size, radius }: { size: number; radius: number }) {
  return (
    <span
      style={{
        width: size,
        height: size,
        borderRadius: radius,
        background: "var(--color-brand-reelmark-red)",
        color: "#fff",
        display: "inline-flex",
        alignItems: "center",
        justifyContent: "center",
      }}
    >
      <Icon name="menu" size={size > 30 ? "md" : "sm"} />
    </span>
  );
}

export function PublicShareDemo() {
  return (
    <NoShellLayout variant="default">
      <NoShellLayout.Body>
        <div style={{ padding: "32px 40px" }}>
          <div style={{ display: "flex", alignItems: "center", gap: 8 }}>
            <BrandSquare size={28} radius={6} />
            <span style={{ fontSize: 14, fontWeight: 600 }}>Reelmark</span>
            <span style={{ color: "var(--border)" }}>·</span>
            <span style={{ fontSize: 13, color: "var(--text-sec)" }}>Shared Shot List</span>
          </div>
          <h2 style={{ fontSize: 22, fontWeight: 700, margin: "16px 0 4px" }}>Late Bloomers: Shot List</h2>
          <div style={{ fontSize: 13, color: "var(--text-sec)", marginBottom: 16 }}>Shared by Nora Quill · Read only</div>
          <ShotTable />
        </div>
      </NoShellLayout.Body>
    </NoShellLayout>
  );
}

export function SignInDemo() {
  return (
    <NoShellLayout variant="centered">
      <NoShellLayout.Body>
        <div
          style={{
            width: "100%",
            background: "var(--bg-surface)",
            borderRadius: "var(--radius-lg)",
            border: "1px solid var(--border-sub)",
            padding: "36px 32px",
            display: "flex",
            flexDirection: "column",
            gap: 12,
          }}
        >
          <div style={{ display: "flex", justifyContent: "center" }}>
            <BrandSquare size={40} radius={10} />
          </div>
          <div style={{ fontSize: 22, fontWeight: 700, textAlign: "center" }}>Sign in to Reelmark</div>
          <div style={{ fontSize: 13, color: "var(--text-sec)", textAlign: "center" }}>Your film production workspace</div>
          <Input label="Email" type="email" placeholder="you@studio.example" />
          <Input label="Password" type="password" placeholder="••••••••" />
          <Button variant="primary" size="lg" fullWidth>
            Sign In
          </Button>
          <div style={{ fontSize: 13, textAlign: "center" }}>
            Don&apos;t have an account? <span style={{ color: "var(--text-link)", cursor: "pointer" }}>Sign up free</span>
          </div>
        </div>
      </NoShellLayout.Body>
    </NoShellLayout>
  );
}
