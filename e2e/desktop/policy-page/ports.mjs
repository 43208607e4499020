// The ports the policy test's page is built for: its backend and its sync service, both other
// than the default build's backend port.
export const backendPort = 54391;
export const syncPort = 54392;
