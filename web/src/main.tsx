document.getElementById('root')!.textContent = 'Tarvo HUD';
