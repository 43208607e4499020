// The user detail's two switches: excluded from metrics (counting only) and cost protection
// (changes the product, so turning it on asks first).
import { useState } from "react";

import { Switch } from "@/components/primitives/Switch";
import { CostProtectionDialog } from "./CostProtectionDialog";

export interface AccountSwitchesProps {
  name: string;
  excluded: boolean;
  isTestAccount: boolean;
  excludedPending: boolean;
  testPending: boolean;
  onExcludedChange: (value: boolean) => void;
  onTestAccountChange: (value: boolean) => void;
}

export function AccountSwitches({
  name,
  excluded,
  isTestAccount,
  excludedPending,
  testPending,
  onExcludedChange,
  onTestAccountChange,
}: AccountSwitchesProps) {
  const [confirming, setConfirming] = useState(false);
  return (
    <div className="flex w-full max-w-[448px] flex-col gap-3">
      <div className="flex items-start justify-between gap-3">
        <div>
          <p className="text-sm font-medium" style={{ color: "var(--text-pri)" }}>
            Exclude from metrics
          </p>
          <p className="text-xs" style={{ color: "var(--text-sec)" }}>
            Counting only. Leaves this account out of the Overview numbers and the product analytics. Nothing about this person&apos;s
            product changes: AI, PDFs and e-mail keep working as before.
          </p>
        </div>
        <Switch aria-label="Exclude from metrics" checked={excluded} disabled={excludedPending} onCheckedChange={onExcludedChange} />
      </div>
      <hr style={{ borderColor: "var(--border-sub)" }} />
      <div className="flex items-start justify-between gap-3">
        <div>
          <p className="text-sm font-medium" style={{ color: "var(--text-pri)" }}>
            Cost protection (test account)
          </p>
          <p className="text-xs" style={{ color: "var(--text-sec)" }}>
            Changes what this person&apos;s product does. For synthetic accounts only. Turning it on asks for confirmation first.
          </p>
        </div>
        <Switch
          aria-label="Cost protection (test account)"
          checked={isTestAccount}
          disabled={testPending}
          onCheckedChange={(on) => (on ? setConfirming(true) : onTestAccountChange(false))}
        />
      </div>
      <CostProtectionDialog
        name={name}
        open={confirming}
        onOpenChange={setConfirming}
        onConfirm={() => {
          setConfirming(false);
          onTestAccountChange(true);
        }}
      />
    </div>
  );
}
