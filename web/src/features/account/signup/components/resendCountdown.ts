import { useCallback, useEffect, useState } from "react";

export const RESEND_DELAY_SECONDS = 60;

// Seconds as minutes and two-digit seconds: 60 -> "1:00", 1 -> "0:01".
export function formatCountdown(seconds: number): string {
  const whole = Math.max(0, Math.floor(seconds));
  return `${Math.floor(whole / 60)}:${String(whole % 60).padStart(2, "0")}`;
}

// The seconds left before a code may be sent again, lowered once a second down to 0.
export function useResendCountdown(): { secondsLeft: number; restart: () => void } {
  const [secondsLeft, setSecondsLeft] = useState(RESEND_DELAY_SECONDS);
  const running = secondsLeft > 0;
  useEffect(() => {
    if (!running) return;
    const timer = window.setInterval(() => setSecondsLeft((left) => Math.max(0, left - 1)), 1000);
    return () => window.clearInterval(timer);
  }, [running]);
  const restart = useCallback(() => setSecondsLeft(RESEND_DELAY_SECONDS), []);
  return { secondsLeft, restart };
}
