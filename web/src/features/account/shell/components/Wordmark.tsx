// The product's word mark, drawn in two halves so each can take its own colour.
export function Wordmark({ first, second }: { first: string; second: string }) {
  return (
    <svg width="161" height="28" viewBox="0 0 161 28" role="img" aria-label="Reelmark">
      <text x="0" y="22" fontSize="24" fontWeight="700" letterSpacing="-0.5" fontFamily="inherit">
        <tspan fill={first}>Reel</tspan>
        <tspan fill={second}>mark</tspan>
      </text>
    </svg>
  );
}
