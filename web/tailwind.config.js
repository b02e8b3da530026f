/** @type {import('tailwindcss').Config} */
export default {
  content: ['./index.html', './src/**/*.{ts,tsx}'],
  darkMode: 'class',
  theme: {
    extend: {
      colors: {
        surface: 'rgb(var(--surface) / <alpha-value>)',
        raised: 'rgb(var(--raised) / <alpha-value>)',
        line: 'rgb(var(--line) / <alpha-value>)',
        ink: 'rgb(var(--ink) / <alpha-value>)',
        muted: 'rgb(var(--muted) / <alpha-value>)',
        accent: 'rgb(var(--accent) / <alpha-value>)',
        negative: 'rgb(var(--negative) / <alpha-value>)',
        positive: 'rgb(var(--positive) / <alpha-value>)',
        cold: 'rgb(var(--cold) / <alpha-value>)',
        hot: 'rgb(var(--hot) / <alpha-value>)',
      },
    },
  },
  plugins: [],
};
