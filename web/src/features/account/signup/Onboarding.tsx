// The page at /signup: in the native host, its welcome first (once per device); then the sign-up
// wizard, from a new account to the launchpad.
import { Suspense, useState } from "react";

import { isNativeHosted } from "@/lib/host/host";
import { lazyWithRetry } from "@/components/screens/lazyWithRetry";
import { hasSeenNativeWelcome } from "../signin/nativeWelcome";
import { NativeWelcomeFrame } from "./nativeWelcome/NativeWelcomeFrame";
import { OnboardingWizard } from "./OnboardingWizard";

const NativeWelcome = lazyWithRetry(() => import("./nativeWelcome/NativeWelcome"));

export default function Onboarding() {
  const [welcoming, setWelcoming] = useState(() => isNativeHosted() && !hasSeenNativeWelcome());
  if (!welcoming) return <OnboardingWizard />;
  return (
    <Suspense fallback={<NativeWelcomeFrame />}>
      <NativeWelcome onDone={() => setWelcoming(false)} />
    </Suspense>
  );
}
