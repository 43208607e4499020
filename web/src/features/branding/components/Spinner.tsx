// The turning circle the branding page shows while brands load and a logo uploads.
import { Icon } from "@/components/icons/Icon";
import { installStyleOnce } from "@/lib/appearance/installStyleOnce";

installStyleOnce("rk-brand-spin", "@keyframes rk-brand-spin { to { transform: rotate(360deg); } }");

export function Spinner() {
  return (
    <span style={{ display: "inline-flex", animation: "rk-brand-spin 0.8s linear infinite" }}>
      <Icon name="loader-circle" size="lg" />
    </span>
  );
}
